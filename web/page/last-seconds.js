// The teacher's last ten seconds as a GIF. The program keeps what the page
// shows (the picture of "save picture") and its frames: after every event it
// copies the rectangles it recomposited, and the page draws its own panels and
// buttons again only where that copy went over them or where a button's focus
// frame came or went, and hands over those pixels. A tick therefore costs what
// it changed, and the ticks of the animation touch no element of the page.

// Frames encoded between two turns of the page's event loop: a few tens of
// milliseconds, so that the animation goes on while the GIF grows.
const kFramesPerTurn = 5;

function overlaps(a, b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

function intersection(a, b) {
  const left = Math.max(a.left, b.left);
  const top = Math.max(a.top, b.top);
  return { left, top, width: Math.min(a.left + a.width, b.left + b.width) - left,
           height: Math.min(a.top + a.height, b.top + b.height) - top };
}

// The box around `rects` written into `box`; false when there are none.
// Whole numbers throughout, which need no memory of their own.
function bounds(rects, box) {
  if (rects.length === 0) return false;
  let left = rects[0].left;
  let top = rects[0].top;
  let right = left + rects[0].width;
  let bottom = top + rects[0].height;
  for (let i = 1; i < rects.length; ++i) {
    const r = rects[i];
    left = Math.min(left, r.left);
    top = Math.min(top, r.top);
    right = Math.max(right, r.left + r.width);
    bottom = Math.max(bottom, r.top + r.height);
  }
  box.left = left;
  box.top = top;
  box.width = right - left;
  box.height = bottom - top;
  return true;
}

export class LastSeconds {
  // canvas: the scene's canvas; windows: the page's elements; cssScale(): the
  // scene's present enlargement on the page.
  constructor(core, canvas, windows, cssScale) {
    this.core = core;
    this.canvas = canvas;
    this.windows = windows;
    this.cssScale = cssScale;
    this.shown = [];  // { index, rect } of each element while it shows, the rectangle in layout pixels
    this.reach = { left: 0, top: 0, width: 0, height: 0 };
    this.areas = [];  // what an event gives to draw, written anew by each
    this.buttons = windows.buttons();
    this.focusShown = new Map();  // button's element index -> whether its focus frame shows
    // A focus frame comes or goes only with the focus, or shows when a key
    // is pressed while a button the mouse focused keeps the focus: the
    // buttons are looked at again after those, not after every tick.
    this.focusMoved = true;
    const focusMayShow = () => { this.focusMoved = true; };
    for (const type of ['focusin', 'focusout', 'keydown']) {
      document.addEventListener(type, focusMayShow, true);
    }
    this.scratch = null;
    this.stale = true;
    for (const index of windows.nodes.keys()) this.noteWindow(index);
  }

  noteWindow(index) {
    if (this.windows.nodes.get(index) === this.windows.scene) return;
    const at = this.shown.findIndex((s) => s.index === index);
    if (at >= 0) this.shown.splice(at, 1);
    if (this.windows.visible(index)) this.shown.push({ index, rect: this.core.windowRect(index) });
  }

  // After an event, once the canvas and the elements show it: `dirty`, the
  // rectangles the program redrew; `changed`, the elements it changed.
  afterEvent(dirty, changed) {
    // An element that changed invalidated where it was and where it is, so
    // the scene was copied there: the rectangles alone say what to draw.
    for (let i = 0; i < changed.length; ++i) if (this.windows.nodes.has(changed[i])) this.noteWindow(changed[i]);
    if (this.catchUp()) {
      this.core.recordFrame();
      return;
    }
    const areas = this.areas;
    areas.length = 0;
    // A tick redraws mostly far from the page's elements: one test then
    // rules out all of its rectangles.
    const reach = this.reach;
    if (bounds(dirty, reach)) {
      const shown = this.shown;
      for (let e = 0; e < shown.length; ++e) {
        const { rect } = shown[e];
        if (!overlaps(reach, rect)) continue;
        for (let i = 0; i < dirty.length; ++i) if (overlaps(dirty[i], rect)) areas.push(intersection(dirty[i], rect));
      }
    }
    if (this.focusMoved) {
      this.focusMoved = false;
      for (const { index, node } of this.buttons) {
        const focus = node.matches(':focus-visible');
        const shown = this.shown.find((s) => s.index === index);
        if (shown !== undefined && focus !== this.focusShown.get(index)) areas.push(shown.rect);
        this.focusShown.set(index, focus);
      }
    }
    if (areas.length > 0) this.draw(areas);
    this.core.recordFrame();
  }

  // Every element to be drawn anew: after a change of scale, which starts
  // the program's picture again from the bare scene, or of language. Nothing
  // reads the picture before the next frame is recorded, so the drawing
  // waits for it (or for catchUp), and the page's first frame goes out first.
  redrawAll() { this.stale = true; }

  // Draws every element now if they are due; returns whether it did.
  catchUp() {
    // Before the first layout there is no picture yet to draw onto.
    if (!this.stale || this.canvas.k === undefined) return false;
    this.stale = false;
    for (const index of this.windows.nodes.keys()) this.noteWindow(index);
    this.draw(this.shown.map((s) => s.rect));
    for (const { index, node } of this.buttons) this.focusShown.set(index, node.matches(':focus-visible'));
    return true;
  }

  // The scene in `areas` (layout pixels) with the page's elements drawn over
  // it as "save picture" draws them, handed to the program.
  draw(areas) {
    const { core, canvas } = this;
    const k = canvas.k;
    const width = canvas.width * k;
    const height = canvas.height * k;
    if (this.scratch === null || this.scratch.width !== width || this.scratch.height !== height) {
      this.scratch = document.createElement('canvas');
      this.scratch.width = width;
      this.scratch.height = height;
      this.scratchCtx = this.scratch.getContext('2d', { willReadFrequently: true });
    }
    const ctx = this.scratchCtx;
    const scene = canvas.imageData();
    ctx.save();
    ctx.beginPath();
    for (const r of areas) {
      ctx.putImageData(scene, 0, 0, r.left * k, r.top * k, r.width * k, r.height * k);
      ctx.rect(r.left * k, r.top * k, r.width * k, r.height * k);
    }
    ctx.clip();
    ctx.scale(k, k);
    this.windows.drawOnto(ctx, this.cssScale());
    ctx.restore();
    for (const r of areas) {
      const pixels = ctx.getImageData(r.left * k, r.top * k, r.width * k, r.height * k);
      core.putPicture(r.left * k, r.top * k, pixels);
    }
  }

  // Encodes the recorded frames, a few at a time; resolves to the GIF as a
  // Blob, or to null when nothing has been recorded yet (the animation has
  // not run). `onStart` is called once there is something to encode.
  async gif(onStart) {
    const { core } = this;
    const count = core.gifBegin();
    try {
      if (count === 0) return null;
      onStart();
      for (;;) {
        const done = core.gifEncode(kFramesPerTurn);
        if (done < 0) throw new Error('the GIF could not be encoded');
        if (done === count) break;
        await new Promise((resolve) => setTimeout(resolve, 0));
      }
      return new Blob([core.gifBytes()], { type: 'image/gif' });
    } finally {
      core.gifEnd();
    }
  }
}
