// What changes, told to screen readers without interrupting them (a polite
// live region, out of sight): the scene's state as the session describes it
// and what the last click did. At most one announcement a second: a running
// animation would otherwise talk over itself, and what came in the meantime
// is said together, the latest of each kind.

const kGapMs = 1000;

export class Announcer {
  // host: where the region goes; time: the page's clock and timers
  // ({ now, setTimer }).
  constructor(host, time) {
    this.time = time;
    this.region = document.createElement('div');
    this.region.className = 'visually-hidden';
    this.region.setAttribute('aria-live', 'polite');
    this.region.setAttribute('aria-atomic', 'true');
    host.appendChild(this.region);
    this.waiting = new Map();  // kind -> text, in the order they came
    this.last = -Infinity;
    this.timer = null;
  }

  // `text` of `kind` ('click', 'state') to be said; a later one of the same
  // kind replaces it while it waits.
  say(kind, text) {
    if (!text) return;
    this.waiting.delete(kind);
    this.waiting.set(kind, text);
    if (this.timer !== null) return;
    const wait = this.last + kGapMs - this.time.now();
    if (wait <= 0) this.flush();
    else this.timer = this.time.setTimer(() => this.flush(), wait);
  }

  flush() {
    this.timer = null;
    this.region.textContent = [...this.waiting.values()].join(' ');
    this.waiting.clear();
    this.last = this.time.now();
  }
}
