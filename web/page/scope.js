// The scope below the program, as the desktop window shows it under the
// explanation: the picture the program's scope drew, at the program's zoom.
// A press or a drag on it moves the nearer cursor there; the arrow keys move
// cursor A and Shift with them cursor B, as the menu's keys (classroom.js)
// wherever no form control or the open menu wants them. The program decides
// all of it; the page shows the picture and passes the pointer on. For screen
// readers it is a region with a heading of its own, out of sight, and the
// picture's description is the program's words for it, which follow the cursors.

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
    // The region holds no box of its own: the canvas is placed in the host.
    this.region = document.createElement('section');
    this.region.hidden = true;
    this.heading = document.createElement('h2');
    this.heading.className = 'visually-hidden';
    this.heading.id = 'scope-heading';
    this.region.setAttribute('aria-labelledby', this.heading.id);
    this.words = document.createElement('p');
    this.words.className = 'visually-hidden';
    this.words.id = 'scope-words';
    this.canvas.setAttribute('aria-describedby', this.words.id);
    this.region.append(this.heading, this.canvas, this.words);
    host.appendChild(this.region);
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
  // it came or went, and the page is to be laid out anew. `describe`: the
  // words may have changed (a tick's sweep leaves them as they are).
  sync(label, describe) {
    const image = this.core.scopeImage();
    const shown = image !== null;
    if (shown) {
      if (this.canvas.width !== image.width || this.canvas.height !== image.height) {
        this.canvas.width = image.width;
        this.canvas.height = image.height;
      }
      this.canvas.getContext('2d').putImageData(image, 0, 0);
      this.canvas.style.width = this.width + 'px';
      if (this.heading.textContent !== label) {
        this.heading.textContent = label;
        this.canvas.setAttribute('aria-label', label);
      }
      if (describe || !this.shown) {
        const words = this.core.scopeWords() ?? '';
        if (this.words.textContent !== words) this.words.textContent = words;
      }
    }
    const toggled = shown !== this.shown;
    this.shown = shown;
    this.canvas.hidden = !shown;
    this.region.hidden = !shown;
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
