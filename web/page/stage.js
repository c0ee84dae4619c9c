// The program's place in the browser window: centred in the area below the
// page's heading, on whole device pixels, at the zoom the session shows. The
// scene and its panels grow by one CSS transform; the canvas inside gets a
// backing store of one pixel per device pixel at that size, so the browser
// never enlarges its picture. The explanation, while shown, is part of the
// program's window as on the desktop: below the scene, at the same scale.

export class Stage {
  // area: the element the program is centred in; scene: the scene's node,
  // width × height layout pixels; maxScale: the largest scale the program
  // has drawings for, above which a picture could only be enlarged blurred;
  // below: a node shown under the scene while it is not hidden, as wide as
  // the scene (its height is read when it shows).
  constructor(area, scene, width, height, maxScale, below) {
    this.area = area;
    this.scene = scene;
    this.width = width;
    this.height = height;
    this.maxScale = maxScale;
    this.cssScale = 1;
    this.factor = 1;
    this.below = below;
  }

  static ratio() { return window.devicePixelRatio || 1; }

  belowHeight() { return this.below && !this.below.hidden ? this.below.offsetHeight : 0; }

  // The room the scene has, in whole CSS pixels, as the session's zoom takes
  // it. The page's strip grows with the scene, at the fit too, so the scene's
  // share of the area is its room, and nothing stands below it apart.
  room() {
    const box = this.area.getBoundingClientRect();
    const share = this.height / (this.height + this.belowHeight());
    return { width: Math.floor(box.width), height: Math.floor(box.height * share) };
  }

  // Places the scene at `zoom` CSS pixels per layout pixel, no larger than
  // the drawings allow on this screen; returns the device pixels per layout
  // pixel.
  layout(zoom) {
    const ratio = Stage.ratio();
    const box = this.area.getBoundingClientRect();
    const below = this.belowHeight();
    const height = this.height + below;
    // An area with no room at all shows nothing; the session's fit counts
    // what is less than a pixel as one.
    const room = box.width >= 1 && box.height >= 1;
    const factor = room ? Math.min(zoom * ratio, this.maxScale) : 0;
    const cssScale = factor / ratio;
    const snap = (at, origin) => Math.round((origin + at) * ratio) / ratio - origin;
    const left = snap(Math.max(0, (box.width - this.width * cssScale) / 2), box.left);
    const top = snap(Math.max(0, (box.height - height * cssScale) / 2), box.top);
    this.scene.style.transform = `translate(${left}px, ${top}px) scale(${cssScale})`;
    if (below) {
      this.below.style.transform = `translate(${left}px, ${top + this.height * cssScale}px) scale(${cssScale})`;
    }
    this.ratio = ratio;
    this.cssScale = cssScale;
    this.factor = factor;
    return factor;
  }
}
