// The 100 ms timer. Each tick is due one interval after the previous one was
// due, not after it ran, so late callbacks do not add up to drift. Ticks that
// were missed (a throttled or hidden tab) are skipped instead of caught up, and
// a hidden page schedules nothing at all.
(function (ns) {
  'use strict';

  class Clock {
    // host: now() in ms, setTimer(fn, ms) -> handle, clearTimer(handle); onTick() runs one tick.
    constructor(host, onTick) {
      this.host = host;
      this.onTick = onTick;
      this.enabled = false;
      this.interval = 0;
      this.paused = false;
      this.hidden = false;
      this.running = false;
      this.handle = null;
      this.due = 0;
    }

    // Follows the form's timer after every event.
    sync(enabled, interval) {
      this.enabled = enabled;
      this.interval = interval;
      this.update();
    }

    pause() { this.paused = true; this.update(); }
    resume() { this.paused = false; this.update(); }
    setHidden(hidden) { this.hidden = hidden; this.update(); }

    update() {
      const run = this.enabled && this.interval > 0 && !this.paused && !this.hidden;
      if (run === this.running) return;
      this.running = run;
      if (run) {
        const now = this.host.now();
        this.due = now + this.interval;
        this.arm(now);
      } else if (this.handle !== null) {
        this.host.clearTimer(this.handle);
        this.handle = null;
      }
    }

    arm(now) {
      this.handle = this.host.setTimer(() => this.fire(), Math.max(0, this.due - now));
    }

    fire() {
      this.handle = null;
      this.onTick();
      // The tick may have stopped the timer, or stopped and restarted it.
      if (!this.running || this.handle !== null) return;
      const now = this.host.now();
      this.due += this.interval;
      if (this.due < now) this.due += Math.ceil((now - this.due) / this.interval) * this.interval;
      this.arm(now);
    }
  }

  ns.Clock = Clock;
})(typeof module === 'object' ? module.exports : (window.KovarexPage = window.KovarexPage || {}));
