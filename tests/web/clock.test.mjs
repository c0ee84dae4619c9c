// The page's timer against a fake clock: due times, skipped ticks, hidden pages.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Clock } from '../../web/page/clock.js';

// How a browser's repeating timer picks its next time after firing at `firedAt`
// (it was due at `dueAt`): on its own grid, skipping beats it missed, as
// Chromium does; or one interval after it ran, so that late callbacks drift.
const repeatOnGrid = (dueAt, firedAt, every) => dueAt + every * Math.max(1, Math.ceil((firedAt - dueAt) / every));
const repeatAfterRun = (skew) => (dueAt, firedAt, every) => firedAt + every + skew;

// Timers that fire when the test moves time on, each `lateBy` ms after it was
// due, or as soon as a busy page (stall) lets them.
function fakeHost({ lateBy = 0, repeat = repeatOnGrid } = {}) {
  const host = { time: 0, timers: new Set() };
  host.now = () => host.time;
  host.setTimer = (fn, ms) => {
    const t = { fn, at: host.time + ms };
    host.timers.add(t);
    return t;
  };
  host.setRepeating = (fn, ms) => {
    const t = host.setTimer(fn, ms);
    t.every = ms;
    return t;
  };
  host.clearTimer = (t) => host.timers.delete(t);
  host.stall = (until) => { host.time = until; };
  host.runUntil = (end) => {
    for (;;) {
      const next = [...host.timers].sort((a, b) => a.at - b.at)[0];
      if (!next) break;
      const firesAt = Math.max(next.at + lateBy, host.time);
      if (firesAt > end) break;
      host.time = firesAt;
      if (next.every) next.at = repeat(next.at, firesAt, next.every);
      else host.timers.delete(next);
      next.fn();
    }
    host.time = end;
  };
  return host;
}

function started(host, onTick = () => {}) {
  const ticks = [];
  const clock = new Clock(host, () => {
    ticks.push(host.now());
    onTick(clock);
  });
  clock.sync(true, 100);
  return { clock, ticks };
}

test('ticks stay on the 100 ms grid when every callback runs late', () => {
  const host = fakeHost({ lateBy: 7 });
  const { ticks } = started(host);
  host.runUntil(1050);
  assert.deepEqual(ticks, [107, 207, 307, 407, 507, 607, 707, 807, 907, 1007]);
  assert.equal(host.timers.size, 1);
});

test('a repeating timer that drifts or runs fast is put back on the grid', () => {
  for (const [repeat, lateBy] of [[repeatAfterRun(0), 7], [repeatAfterRun(-30), 0], [repeatAfterRun(25), 0]]) {
    const host = fakeHost({ lateBy, repeat });
    const { ticks } = started(host);
    host.runUntil(60050);
    assert.equal(ticks.length, 600, 'one tick per interval, none lost or added');
    ticks.forEach((t, i) => {
      const due = 100 * (i + 1);
      assert.ok(t >= due - 10 && t <= due + 25 + lateBy, `tick ${i} at ${t}, due at ${due}`);
    });
  }
});

test('ticks missed while the page was busy are skipped, not caught up in a burst', () => {
  for (const repeat of [repeatOnGrid, repeatAfterRun(0)]) {
    const host = fakeHost({ repeat });
    const { ticks } = started(host);
    host.runUntil(100);
    host.stall(480);
    host.runUntil(760);
    assert.deepEqual(ticks, [100, 480, 500, 600, 700]);
  }
});

test('a hidden page schedules nothing, and on return the next tick is one interval away', () => {
  const host = fakeHost();
  const { clock, ticks } = started(host);
  host.runUntil(250);
  clock.setHidden(true);
  assert.equal(host.timers.size, 0);
  host.runUntil(5000);
  clock.setHidden(false);
  host.runUntil(5250);
  assert.deepEqual(ticks, [100, 200, 5100, 5200]);
});

test('pause and resume; a stopped form timer or a zero interval schedules nothing', () => {
  const host = fakeHost();
  const { clock, ticks } = started(host);
  clock.pause();
  host.runUntil(1000);
  clock.resume();
  host.runUntil(1150);
  clock.sync(false, 100);
  host.runUntil(2000);
  clock.sync(true, 0);
  host.runUntil(3000);
  assert.deepEqual(ticks, [1100]);
  assert.equal(host.timers.size, 0);
});

test('a tick that stops the timer is the last; one that restarts it starts a new interval', () => {
  const host = fakeHost();
  const { ticks } = started(host, (clock) => clock.sync(false, 100));
  host.runUntil(1000);
  assert.deepEqual(ticks, [100]);

  const host2 = fakeHost();
  const restarted = started(host2, (clock) => {
    clock.sync(false, 100);
    clock.sync(true, 100);
  });
  host2.runUntil(350);
  assert.deepEqual(restarted.ticks, [100, 200, 300]);
  assert.equal(host2.timers.size, 1);
});

test('a new interval takes over after the tick that was already due', () => {
  const host = fakeHost();
  const { clock, ticks } = started(host);
  host.runUntil(150);
  clock.sync(true, 200);
  host.runUntil(450);
  clock.sync(true, 50);
  host.runUntil(760);
  assert.deepEqual(ticks, [100, 200, 400, 600, 650, 700, 750]);
  assert.equal(host.timers.size, 1);
});
