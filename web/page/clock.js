// The 100 ms timer. Ticks are due on a grid, each one interval after the
// previous one was due, not after it ran, so late callbacks do not add up to
// drift. A repeating browser timer carries them: re-arming a one-shot timer on
// every tick costs the browser more. Browsers differ in how a repeating timer
// keeps time, so a tick that comes off the grid puts it back with one one-shot
// timer to the next due time. Ticks that were missed (a busy or throttled tab)
// are skipped instead of caught up, and a hidden page schedules nothing at all.

// How far from its due time a tick may come before the timer is put back on the grid.
const kTolerance = 10;  // ms

export class Clock {
  // host: now() in ms; setTimer(fn, ms) and setRepeating(fn, ms) -> handle;
  // clearTimer(handle) for either. onTick() runs one tick.
  constructor(host, onTick) {
    this.host = host;
    this.onTick = onTick;
    this.enabled = false;
    this.interval = 0;
    this.paused = false;
    this.hidden = false;
    this.running = false;
    this.handle = null;
    this.oneShot = false;
    this.due = 0;
  }

  // Follows the form's timer after every event.
  sync(enabled, interval) {
    const changed = interval !== this.interval;
    this.enabled = enabled;
    this.interval = interval;
    // The next tick stays due when it was; the ones after it follow the new interval.
    if (changed && this.running && interval > 0) this.realign(this.host.now());
    this.update();
  }

  pause() { this.paused = true; this.update(); }
  resume() { this.paused = false; this.update(); }
  setHidden(hidden) { this.hidden = hidden; this.update(); }

  update() {
    const run = this.enabled && this.interval > 0 && !this.paused && !this.hidden;
    if (run === this.running) return;
    this.running = run;
    this.stop();
    if (run) {
      this.due = this.host.now() + this.interval;
      this.repeat();
    }
  }

  stop() {
    if (this.handle === null) return;
    this.host.clearTimer(this.handle);
    this.handle = null;
  }

  // From now on, one tick every interval; the first is due one interval from now.
  repeat() {
    this.oneShot = false;
    this.handle = this.host.setRepeating(() => this.fire(), this.interval);
  }

  // One one-shot timer to the next due time; the tick there starts repeating again.
  realign(now) {
    this.stop();
    this.oneShot = true;
    this.handle = this.host.setTimer(() => this.fire(), Math.max(0, this.due - now));
  }

  fire() {
    const now = this.host.now();
    if (now < this.due - kTolerance) {
      this.realign(now);
      return;
    }
    const handle = this.handle;
    this.onTick();
    // The tick may have stopped the timer, or stopped and restarted it.
    if (!this.running || this.handle !== handle) return;
    const late = now - this.due;
    this.due += this.interval;
    if (this.due < now) this.due += Math.ceil((now - this.due) / this.interval) * this.interval;
    if (late > kTolerance) {
      this.realign(this.host.now());
    } else if (this.oneShot) {
      this.repeat();
    }
  }
}
