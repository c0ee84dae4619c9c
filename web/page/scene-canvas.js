// The scene panel's picture in a <canvas> whose backing store has one pixel per
// device pixel, so the browser never scales it. The program composites at the
// whole scale its scale rule picks for the device pixels per layout pixel; at a
// fractional ratio the picture at that scale is scaled down smoothly, as the
// desktop does. After an event only the rectangles the program redrew are copied.
(function (ns) {
  'use strict';

  class SceneCanvas {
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

    // Sizes the backing store for `ratio` device pixels per layout pixel and
    // redraws everything. The canvas's own size is the backing store's in
    // layout pixels, so that the whole pixels of one cover the device pixels.
    setRatio(ratio) {
      const k = this.core.compositeScaleFor(ratio);
      this.ratio = ratio;
      this.k = k;
      this.canvas.width = Math.round(this.width * ratio);
      this.canvas.height = Math.round(this.height * ratio);
      this.canvas.style.width = `${this.canvas.width / ratio}px`;
      this.canvas.style.height = `${this.canvas.height / ratio}px`;
      this.fractional = this.canvas.width !== this.width * k || this.canvas.height !== this.height * k;
      if (this.fractional) {
        this.source = document.createElement('canvas');
        this.source.width = this.width * k;
        this.source.height = this.height * k;
        this.sourceCtx = this.source.getContext('2d');
        this.ctx.imageSmoothingEnabled = true;
        this.ctx.imageSmoothingQuality = 'high';
      } else {
        this.source = null;
        this.sourceCtx = null;
      }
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
      const bytes = this.core.canvasBytes(w, h);
      const image = this.image;
      if (image === null || image.width !== w || image.data.buffer !== bytes.buffer || image.data.byteOffset !== bytes.byteOffset) {
        this.image = new ImageData(new Uint8ClampedArray(bytes.buffer, bytes.byteOffset, bytes.length), w, h);
      }
      return this.image;
    }

    copy(rects) {
      if (rects.length === 0) return;
      const image = this.imageData();
      const k = this.k;
      const target = this.fractional ? this.sourceCtx : this.ctx;
      for (const r of rects) target.putImageData(image, 0, 0, r.left * k, r.top * k, r.width * k, r.height * k);
      if (!this.fractional) return;
      // A part of the smoothed picture depends on its neighbours: draw the whole
      // picture clipped to each rectangle (one device pixel wider for the filter).
      const sx = this.canvas.width / this.width;
      const sy = this.canvas.height / this.height;
      for (const r of rects) {
        const x0 = Math.max(0, Math.floor(r.left * sx) - 1);
        const y0 = Math.max(0, Math.floor(r.top * sy) - 1);
        const x1 = Math.min(this.canvas.width, Math.ceil((r.left + r.width) * sx) + 1);
        const y1 = Math.min(this.canvas.height, Math.ceil((r.top + r.height) * sy) + 1);
        this.ctx.save();
        this.ctx.beginPath();
        this.ctx.rect(x0, y0, x1 - x0, y1 - y0);
        this.ctx.clip();
        this.ctx.drawImage(this.source, 0, 0, this.canvas.width, this.canvas.height);
        this.ctx.restore();
      }
    }
  }

  ns.SceneCanvas = SceneCanvas;
})(window.KovarexPage = window.KovarexPage || {});
