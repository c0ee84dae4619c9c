// The scene panel's picture in a <canvas> whose backing store has one pixel per
// device pixel, so the browser never scales it. The program composites at the
// whole scale its scale rule picks for the device pixels per layout pixel; at a
// fractional ratio the program scales the picture at that scale down smoothly
// to the device pixels, as the desktop does. After an event only the
// rectangles the program redrew are copied.

export class SceneCanvas {
  // width, height: the scene panel in layout pixels.
  constructor(core, parent, width, height) {
    this.core = core;
    this.width = width;
    this.height = height;
    this.canvas = document.createElement('canvas');
    this.canvas.className = 'scene-canvas';
    this.canvas.setAttribute('role', 'img');
    parent.insertBefore(this.canvas, parent.firstChild);
    // Opaque and low-latency: a partial update then costs neither a copy of
    // the whole canvas nor a pass through the page's compositor.
    this.ctx = this.canvas.getContext('2d', { desynchronized: true, alpha: false });
    this.image = null;
  }

  // What screen readers say the picture is.
  setLabel(text) { this.canvas.setAttribute('aria-label', text); }

  // Sizes the backing store for `ratio` device pixels per layout pixel and
  // redraws everything. The canvas's own size is the backing store's in
  // layout pixels, so that the whole pixels of one cover the device pixels.
  setRatio(ratio) {
    const k = this.core.compositeScaleFor(ratio);
    this.ratio = ratio;
    this.k = k;
    this.canvas.width = Math.round(this.width * ratio);
    this.canvas.height = Math.round(this.height * ratio);
    // No room at all (a window its heading fills) is a ratio of 0: no size.
    this.canvas.style.width = `${ratio > 0 ? this.canvas.width / ratio : 0}px`;
    this.canvas.style.height = `${ratio > 0 ? this.canvas.height / ratio : 0}px`;
    this.fractional = this.canvas.width !== this.width * k || this.canvas.height !== this.height * k;
    this.core.setScale(k);
    this.image = null;
    this.copy(this.core.dirtyRects());
  }

  // The program's own copy of the canvas's pixels, seen as an ImageData
  // without copying them out. A new view is needed after a scale change and
  // after the program's memory grows, which moves its buffer.
  imageData() {
    const w = this.width * this.k;
    const h = this.height * this.k;
    // Asked first: making the pixels may grow the memory.
    const at = this.core.canvasPixels();
    const memory = this.core.memory();
    const image = this.image;
    if (image === null || image.width !== w || image.data.buffer !== memory || image.data.byteOffset !== at) {
      this.image = new ImageData(new Uint8ClampedArray(memory, at, w * h * 4), w, h);
    }
    return this.image;
  }

  // Indexed loops here and on the rest of a tick's way: a loop over an
  // iterator leaves garbage behind in code the browser has not optimised,
  // and a tick ten times a second stays such code for long.
  copy(rects) {
    // A canvas without pixels shows nothing; once it has room again,
    // setRatio redraws it whole.
    if (rects.length === 0 || this.canvas.width === 0 || this.canvas.height === 0) return;
    if (this.fractional) {
      this.copyDownscaled(rects);
      return;
    }
    const image = this.imageData();
    const k = this.k;
    for (let i = 0; i < rects.length; ++i) {
      const r = rects[i];
      this.ctx.putImageData(image, 0, 0, r.left * k, r.top * k, r.width * k, r.height * k);
    }
  }

  // At a fractional ratio the program scales the picture down to the
  // canvas's device pixels itself, over the device pixels each rectangle
  // touches: a browser's smooth draw of a canvas that changed costs it a
  // flush of that canvas on every tick.
  copyDownscaled(rects) {
    const { width, height } = this.canvas;
    const sx = width / this.width;
    const sy = height / this.height;
    const areas = rects.map((r) => {
      const x0 = Math.max(0, Math.floor(r.left * sx));
      const y0 = Math.max(0, Math.floor(r.top * sy));
      const x1 = Math.min(width, Math.ceil((r.left + r.width) * sx));
      const y1 = Math.min(height, Math.ceil((r.top + r.height) * sy));
      return { left: x0, top: y0, width: x1 - x0, height: y1 - y0 };
    });
    // All brought up to date first, in one buffer, then seen through one view.
    let bytes = null;
    for (const a of areas) bytes = this.core.downscaledBytes(width, height, a);
    const image = new ImageData(new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length), width, height);
    for (const a of areas) this.ctx.putImageData(image, 0, 0, a.left, a.top, a.width, a.height);
  }
}
