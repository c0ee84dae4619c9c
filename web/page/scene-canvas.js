// The scene panel's picture in a <canvas> whose backing store has one pixel per
// device pixel, so the browser never scales it. The program composites at the
// whole-number scale k = ceil(devicePixelRatio) (1 to 3); at a fractional ratio
// the picture at k is scaled down smoothly, as the desktop does. After an event
// only the rectangles the program redrew are copied.
(function (ns) {
  'use strict';

  const kMaxScale = 3;
  const kBlockCopy = 256;  // pixels

  function scaleFor(ratio) {
    return Math.min(kMaxScale, Math.max(1, Math.ceil(ratio - 1e-9)));
  }

  class SceneCanvas {
    // width, height: the scene panel in layout pixels.
    constructor(core, parent, width, height) {
      this.core = core;
      this.width = width;
      this.height = height;
      this.canvas = document.createElement('canvas');
      this.canvas.className = 'scene-canvas';
      this.canvas.style.width = width + 'px';
      this.canvas.style.height = height + 'px';
      this.canvas.setAttribute('role', 'img');
      parent.insertBefore(this.canvas, parent.firstChild);
      // Opaque and low-latency: a partial update then costs neither a copy of
      // the whole canvas nor a pass through the page's compositor.
      this.ctx = this.canvas.getContext('2d', { desynchronized: true, alpha: false });
      this.image = null;
    }

    // Sizes the backing store for a device pixel ratio and redraws everything.
    setRatio(ratio) {
      const k = scaleFor(ratio);
      this.ratio = ratio;
      this.k = k;
      this.canvas.width = Math.round(this.width * ratio);
      this.canvas.height = Math.round(this.height * ratio);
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

    // The canvas's pixels in an ImageData of its own: Chromium copes badly
    // with ImageData that lies in the program's (large, growable) memory.
    imageData() {
      const w = this.width * this.k;
      const h = this.height * this.k;
      if (this.image === null || this.image.width !== w) {
        this.image = new ImageData(w, h);
        this.imageWords = new Uint32Array(this.image.data.buffer);
        this.sourceWords = null;
      }
      return this.image;
    }

    // Brings the rectangle r (layout pixels) of imageData() up to date. Wide
    // rows go as block copies; the narrow ones of a tick a pixel at a time,
    // since a view per row would feed the garbage collector on every tick.
    fetch(r) {
      const k = this.k;
      const w = this.image.width;
      const bytes = this.core.canvasBytes(w, this.image.height);
      if (this.sourceWords === null || this.sourceWords.buffer !== bytes.buffer || this.sourceOffset !== bytes.byteOffset) {
        this.sourceWords = new Uint32Array(bytes.buffer, bytes.byteOffset, bytes.length >> 2);
        this.sourceOffset = bytes.byteOffset;
      }
      const from = this.sourceWords;
      const to = this.imageWords;
      const left = r.left * k;
      const right = (r.left + r.width) * k;
      for (let y = r.top * k; y < (r.top + r.height) * k; ++y) {
        const row = y * w;
        if (right - left >= kBlockCopy) {
          to.set(from.subarray(row + left, row + right), row + left);
          continue;
        }
        for (let p = row + left; p < row + right; ++p) to[p] = from[p];
      }
    }

    copy(rects) {
      if (rects.length === 0) return;
      const image = this.imageData();
      const k = this.k;
      const target = this.fractional ? this.sourceCtx : this.ctx;
      for (const r of rects) {
        this.fetch(r);
        target.putImageData(image, 0, 0, r.left * k, r.top * k, r.width * k, r.height * k);
      }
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
  ns.scaleFor = scaleFor;
})(window.KovarexPage = window.KovarexPage || {});
