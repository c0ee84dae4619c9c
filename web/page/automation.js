// window.kovarex: the program driven by a script, for tests and for teachers'
// own pages. The names and commands are those of kovarex-scenario.

// The most ticks one call of tick() runs: a script that wants more calls it
// again, and the page answers in between instead of standing still for as
// long as the whole run takes.
const kMostTicks = 10000;

// core: the program; windows: the page's elements (each one's node, the
// scene's); keyboard: Tab and the press of the focused button; clock: the
// real-time timer; cssScale(): the scene's present enlargement on the page;
// sceneSize: the scene's width and height in layout pixels; tickOnce(): one tick,
// followed through the page; showExplanation(shown): as the strip's button;
// chooseLanguage(code): shows and keeps a language, false for one the page
// does not speak. A bad argument is refused with an Error that says what the
// call takes, and changes nothing.
export function automation({ core, windows, keyboard, clock, cssScale, sceneSize, tickOnce, showExplanation, chooseLanguage }) {

  // The keys of the controls (the modes, START/STOP, the trigger buttons),
  // as kovarex-scenario's `key` takes them.
  const controlKeys = core.tools().filter((t) => t.clicks !== null).map((t) => t.keys);
  const wholeFrom = (n, low, high) => Number.isInteger(n) && n >= low && n <= high;
  const shown = (value) => {
    if (typeof value === 'string') return `'${value}'`;
    return typeof value === 'object' && value !== null ? JSON.stringify(value) : String(value);
  };

  function elementIndex(name) {
    const i = typeof name === 'string' ? core.find(name) : -1;
    if (i < 0) throw new Error(`unknown element ${shown(name)} (an element's name, as dump() lists them)`);
    return i;
  }

  function checkScale(scale) {
    if (!wholeFrom(scale, 1, core.maxScale)) {
      throw new Error(`scale must be a whole number from 1 to ${core.maxScale}, not ${shown(scale)}`);
    }
  }

  return {
    // Clicks the middle of an element as the mouse would: whatever lies on
    // top at that point gets the click, and a push button takes the focus.
    click(name) {
      const index = elementIndex(name);
      // As a user would scroll to it first: below a long explanation or on a
      // small screen, the element may lie outside the view.
      (windows.nodes.get(index) || windows.scene).scrollIntoView({ block: 'nearest', inline: 'nearest' });
      const r = core.windowRect(index);
      const origin = windows.scene.getBoundingClientRect();
      const s = cssScale();
      const x = origin.left + (r.left + Math.floor(r.width / 2) + 0.5) * s;
      const y = origin.top + (r.top + Math.floor(r.height / 2) + 0.5) * s;
      const hit = document.elementFromPoint(x, y);
      const node = hit && hit.closest('[data-element]');
      if (!node) return;
      if (node instanceof HTMLButtonElement) node.focus({ preventScroll: true });
      node.click();
    },

    // Tab, Space and Return on the buttons as the window has them, or a
    // control's key, pressed where the focus is, as the keyboard would.
    key(name) {
      if (name === 'Tab') keyboard.tabWithin();
      else if (name === 'Space' || name === 'Return') keyboard.press();
      else if (controlKeys.includes(name)) {
        const code = /^[0-9]$/.test(name) ? `Digit${name}` : `Key${name}`;
        const target = document.activeElement || document.body;
        target.dispatchEvent(new KeyboardEvent('keydown', { key: name.toLowerCase(), code, bubbles: true, cancelable: true }));
      } else {
        throw new Error(`unknown key ${shown(name)} (Tab, Space, Return or a control's key: ${controlKeys.join(', ')})`);
      }
    },

    // N timer ticks, only while the animation runs.
    tick(n = 1) {
      if (!wholeFrom(n, 0, kMostTicks)) {
        throw new Error(`tick count must be a whole number from 0 to ${kMostTicks}, not ${shown(n)}`);
      }
      for (let i = 0; i < n && core.timerEnabled(); ++i) tickOnce();
    },

    dump(...names) {
      for (const n of names) {
        if (typeof n !== 'string' || !core.isDumpKey(n)) {
          throw new Error(`unknown name ${shown(n)} (the names dump() without names lists)`);
        }
      }
      return JSON.parse(core.dump(names, keyboard.focused()));
    },

    // The scene panel without the panels and buttons above it, composited at
    // a whole scale from 1 to the largest.
    scene(scale = 1) {
      checkScale(scale);
      const { width, height } = sceneSize;
      return new ImageData(core.sceneBytes(width, height, scale), width * scale, height * scale);
    },

    // The scene composited afresh at a whole scale and scaled down to
    // width × height device pixels, as a fractional ratio shows it: at
    // least one pixel each way, and no more than the scene has at that scale.
    sceneDownscaled(scale, width, height) {
      checkScale(scale);
      const most = { width: sceneSize.width * scale, height: sceneSize.height * scale };
      for (const [what, n] of [['width', width], ['height', height]]) {
        if (!wholeFrom(n, 1, most[what])) {
          throw new Error(`${what} must be a whole number from 1 to ${most[what]} at scale ${scale}, not ${shown(n)}`);
        }
      }
      return new ImageData(core.freshDownscaledBytes(scale, width, height), width, height);
    },

    // The explanation as kovarex-scenario's `explain` prints it.
    explanation() { return core.explanation(); },

    // Shows or hides the strip below the program, as its button does.
    explain(on) {
      if (typeof on !== 'boolean') throw new Error(`explain takes true or false, not ${shown(on)}`);
      showExplanation(on);
    },
    // Shows the page in another language, by its code (po/LINGUAS lists them) and
    // keeps the choice for the next visit; the dumps stay as they are.
    lang(code) {
      if (typeof code !== 'string' || !chooseLanguage(code)) {
        const codes = core.languages().map((l) => l.code).join(', ');
        throw new Error(`unknown language ${shown(code)} (${codes})`);
      }
    },

    // Stops and restarts the real-time timer; tick() still works meanwhile.
    pause() { clock.pause(); },
    resume() { clock.resume(); },

    // The circuit model in the mode shown, as kovarex-scenario's set, verdict
    // and netlist give it: `settings` are its set's names and values as a
    // query ("Rb=47k&beta=30"); { verdict, error, netlist }.
    circuit(settings = '') {
      const answer = typeof settings === 'string' ? core.circuit(settings) : null;
      if (answer === null) {
        throw new Error(`settings must be NAME=VALUE joined by &, as kovarex-scenario's set takes them, not ${shown(settings)}`);
      }
      return answer;
    },
  };
}
