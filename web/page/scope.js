// The scope below the program, as the desktop window shows it under the
// explanation: the picture the program's scope drew, at the program's zoom.
// A press or a drag on it moves the nearer cursor there; the arrow keys move
// cursor A and Shift with them cursor B, as the menu's keys (classroom.js)
// wherever no form control or the open menu wants them. The program decides
// all of it; the page shows the picture and passes the pointer on.

export class Scope {
  // host: the program's area; width: the scene's in layout pixels;
  // onRecord(): an event of the scope returned a record to follow.
  constructor(core, host, width, onRecord) {
    this.core = core;
    this.width = width;
    this.canvas = document.createElement('canvas');
    this.canvas.className = 'scope';
    this.canvas.hidden = true;
    this.canvas.tabIndex = 0;
    this.canvas.setAttribute('role', 'img');
    Object.assign(this.canvas.style, { position: 'absolute', left: '0', top: '0', transformOrigin: '0 0' });
    host.appendChild(this.canvas);
    const columnOf = (e) => {
      const box = this.canvas.getBoundingClientRect();
      const x = Math.floor(((e.clientX - box.left) / box.width) * this.width);
      return Math.min(this.width - 1, Math.max(0, x));
    };
    this.canvas.addEventListener('pointerdown', (e) => {
      this.canvas.setPointerCapture(e.pointerId);
      if (core.pressScope(columnOf(e))) onRecord();
    });
    this.canvas.addEventListener('pointermove', (e) => {
      if ((e.buttons & 1) !== 0 && core.dragScope(columnOf(e))) onRecord();
    });
    this.shown = false;
  }

  // After a record that named the scope: its picture, or none. True when
  // it came or went, and the page is to be laid out anew.
  sync(label) {
    const image = this.core.scopeImage();
    const shown = image !== null;
    if (shown) {
      if (this.canvas.width !== image.width || this.canvas.height !== image.height) {
        this.canvas.width = image.width;
        this.canvas.height = image.height;
      }
      this.canvas.getContext('2d').putImageData(image, 0, 0);
      this.canvas.style.width = this.width + 'px';
      this.canvas.setAttribute('aria-label', label);
    }
    const toggled = shown !== this.shown;
    this.shown = shown;
    this.canvas.hidden = !shown;
    return toggled;
  }

  // Under the scene and whatever stands below it, at the scene's CSS scale;
  // on a narrow screen, where the scene's column is cut off, whole at the
  // screen's width, its scales in view.
  place(scene, host, below, cssScale) {
    if (!this.shown) return;
    const s = scene.getBoundingClientRect();
    const h = host.getBoundingClientRect();
    const scale = Math.min(cssScale, h.width / this.width);
    this.canvas.style.transform =
      `translate(${Math.max(0, s.left - h.left)}px, ${s.bottom - h.top + below * cssScale}px) scale(${scale})`;
  }
}
