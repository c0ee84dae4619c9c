// The page's timer against a fake clock: due times, skipped ticks, hidden pages.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';

const { Clock } = createRequire(import.meta.url)('../../web/page/clock.js');

// Timers that fire when the test moves time on, each `lateBy` ms after it was due.
function fakeHost(lateBy = 0) {
  const host = { time: 0, timers: new Set(), fired: [] };
  host.now = () => host.time;
  host.setTimer = (fn, ms) => {
    const t = { fn, at: host.time + ms };
    host.timers.add(t);
    return t;
  };
  host.clearTimer = (t) => host.timers.delete(t);
  host.runUntil = (end) => {
    for (;;) {
      const next = [...host.timers].sort((a, b) => a.at - b.at)[0];
      if (!next || next.at + lateBy > end) break;
      host.timers.delete(next);
      host.time = next.at + lateBy;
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
  const host = fakeHost(7);
  const { ticks } = started(host);
  host.runUntil(1050);
  assert.deepEqual(ticks, [107, 207, 307, 407, 507, 607, 707, 807, 907, 1007]);
});

test('ticks missed while the page was busy are skipped, not caught up in a burst', () => {
  const host = fakeHost();
  const { ticks } = started(host);
  host.runUntil(100);
  const pending = [...host.timers][0];
  host.timers.clear();
  host.time = 480;
  pending.fn();
  host.runUntil(760);
  assert.deepEqual(ticks, [100, 480, 500, 600, 700]);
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
