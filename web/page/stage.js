// The program's place in the browser window: as large as fits the area below
// the page's heading (or at a chosen zoom), centred, on whole device pixels.
// The scene and its panels grow by one CSS transform; the canvas inside gets a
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
    this.zoom = 'fit';
    this.cssScale = 1;
    this.fit = 1;  // the scale a fit shows, whatever the zoom
    this.factor = 1;
    this.below = below;
  }

  static ratio() { return window.devicePixelRatio || 1; }

  // 'fit', or 1 to maxScale layout pixels as that many CSS pixels.
  setZoom(zoom) { this.zoom = zoom; }

  // Places the scene; returns the device pixels per layout pixel.
  layout() {
    const ratio = Stage.ratio();
    const box = this.area.getBoundingClientRect();
    const below = this.below && !this.below.hidden ? this.below.offsetHeight : 0;
    const height = this.height + below;
    const fit = Math.min(box.width / this.width, box.height / height);
    const wanted = this.zoom === 'fit' ? fit : this.zoom;
    const factor = Math.min(wanted * ratio, this.maxScale);
    const cssScale = factor / ratio;
    const snap = (at, origin) => Math.round((origin + at) * ratio) / ratio - origin;
    const left = snap(Math.max(0, (box.width - this.width * cssScale) / 2), box.left);
    const top = snap(Math.max(0, (box.height - height * cssScale) / 2), box.top);
    this.scene.style.transform = `translate(${left}px, ${top}px) scale(${cssScale})`;
    if (below) {
      this.below.style.transform = `translate(${left}px, ${top + this.height * cssScale}px) scale(${cssScale})`;
    }
    this.ratio = ratio;
    this.fit = Math.min(fit * ratio, this.maxScale) / ratio;
    this.cssScale = cssScale;
    this.factor = factor;
    return factor;
  }
}
