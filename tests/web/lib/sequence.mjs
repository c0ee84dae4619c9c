// Seeded random sequences of what a user does: clicks on the six selectors,
// START/STOP, both trigger buttons and a few elements without a handler, the
// three keys, and runs of ticks.
const kSelectors = ['Panel2', 'Panel3', 'Panel6', 'Panel8', 'Panel4', 'Panel5'];
const kButtons = ['Button3', 'Button5'];
const kInert = ['Label1', 'Image4', 'Panel1', 'Image5'];
const kKeys = ['Tab', 'Space', 'Return'];

// mulberry32: small, fast and the same on every machine.
function random(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Commands as kovarex-scenario spells them: { op: 'click'|'key'|'tick', arg }.
export function sequence(seed, length) {
  const next = random(seed);
  const pick = (list) => list[Math.floor(next() * list.length)];
  const out = [];
  for (let i = 0; i < length; ++i) {
    const r = next();
    if (r < 0.22) out.push({ op: 'click', arg: pick(kSelectors) });
    else if (r < 0.34) out.push({ op: 'click', arg: 'Panel7' });
    else if (r < 0.52) out.push({ op: 'click', arg: pick(kButtons) });
    else if (r < 0.56) out.push({ op: 'click', arg: pick(kInert) });
    else if (r < 0.70) out.push({ op: 'key', arg: pick(kKeys) });
    else out.push({ op: 'tick', arg: 1 + Math.floor(next() * 30) });
  }
  return out;
}

export function scriptLine(c) {
  return `${c.op} ${c.arg}`;
}
