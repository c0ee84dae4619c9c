// The program's place in the browser window: centred in the area below the
// page's heading, on whole device pixels, at the zoom the session shows. The
// scene and its panels grow by one CSS transform; the canvas inside gets a
// backing store of one pixel per device pixel at that size, so the browser
// never enlarges its picture. The explanation, while shown, is part of the
// program's window as on the desktop: below the scene, at the same scale.
// On a narrow screen (a phone upright) the column of modes stands in a row
// above the scene instead, and the scene shows without it, from the top of
// the room left below the row, as wide as the screen.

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
    this.row = null;
    this.crop = 0;
    // What stands under the strip (the scope), in layout pixels while shown:
    // the session's fit already leaves room for it, the centring counts it.
    this.under = [];
  }

  underHeight() { return this.under.reduce((sum, e) => sum + (e.hidden ? 0 : e.offsetHeight), 0); }

  // The narrow layout: `row`, a node in the area above the scene (its height
  // is read at each layout), and the scene shown from `crop` layout pixels
  // on; row null: the scene whole, centred.
  setNarrow(row, crop) {
    this.row = row;
    this.crop = row ? crop : 0;
    this.scene.style.clipPath = this.crop ? `inset(0 0 0 ${this.crop}px)` : '';
    if (this.below) this.below.style.width = (this.width - this.crop) + 'px';
  }

  rowHeight() { return this.row ? this.row.offsetHeight : 0; }

  static ratio() { return window.devicePixelRatio || 1; }

  belowHeight() { return this.below && !this.below.hidden ? this.below.offsetHeight : 0; }

  // The room the scene has, in whole CSS pixels, as the session's zoom takes
  // it. The page's strip grows with the scene, at the fit too, so the scene's
  // share of the area is its room, and nothing stands below it apart.
  // The session fits the whole scene; cropped, the scene has the room in
  // which what is left of it fills the width, and the height below the row.
  // On a narrow screen the scope under the scene would shrink the program
  // past reading: there the width alone sizes it, and the area scrolls down
  // to the scope.
  room() {
    const box = this.area.getBoundingClientRect();
    const share = this.height / (this.height + this.belowHeight());
    const width = box.width * (this.width / (this.width - this.crop));
    const height = Math.floor((box.height - this.rowHeight()) * share);
    const under = this.row ? this.underHeight() : 0;
    const byWidth = under > 0 ? Math.ceil((width / this.width) * (this.height + under)) : 0;
    return { width: Math.floor(width), height: Math.max(height, byWidth) };
  }

  // Places the scene at `zoom` CSS pixels per layout pixel, no larger than
  // the drawings allow on this screen; returns the device pixels per layout
  // pixel.
  layout(zoom) {
    const ratio = Stage.ratio();
    const box = this.area.getBoundingClientRect();
    const below = this.belowHeight();
    const height = this.height + below + this.underHeight();
    // An area with no room at all shows nothing; the session's fit counts
    // what is less than a pixel as one.
    const room = box.width >= 1 && box.height >= 1;
    const factor = room ? Math.min(zoom * ratio, this.maxScale) : 0;
    const cssScale = factor / ratio;
    const snap = (at, origin) => Math.round((origin + at) * ratio) / ratio - origin;
    const shown = (this.width - this.crop) * cssScale;
    const left = snap(Math.max(0, (box.width - shown) / 2) - this.crop * cssScale, box.left);
    const row = this.rowHeight();
    const top = this.row ? snap(row, box.top) : snap(Math.max(0, (box.height - height * cssScale) / 2), box.top);
    this.scene.style.transform = `translate(${left}px, ${top}px) scale(${cssScale})`;
    if (below) {
      const stripLeft = left + this.crop * cssScale;
      this.below.style.transform = `translate(${stripLeft}px, ${top + this.height * cssScale}px) scale(${cssScale})`;
    }
    this.ratio = ratio;
    this.cssScale = cssScale;
    this.factor = factor;
    return factor;
  }
}
