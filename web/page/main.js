// Starts the program in the page: the scene canvas, the windowed elements, the
// keyboard and the timer. Every click and tick goes to the program; afterwards
// the page copies what changed, as the desktop window does.
(function (ns) {
  'use strict';

  async function start() {
    const ratio = () => window.devicePixelRatio || 1;
    const core = await ns.Core.load(ns.scaleFor(ratio()));
    document.title = core.windowCaption();

    let afterEvent = () => {};
    const windows = new ns.Windows(core, document.body, (index) => {
      core.click(index);
      afterEvent();
    });
    const sceneState = core.state(core.find(windows.scene.id));
    const sceneSize = { width: sceneState.width, height: sceneState.height };
    const canvas = new ns.SceneCanvas(core, windows.scene, sceneSize.width, sceneSize.height);
    canvas.canvas.setAttribute('aria-label', document.title);
    const keyboard = new ns.Keyboard(windows.buttons(), (i) => windows.visible(i));

    const tick = () => {
      core.tick();
      afterEvent();
    };
    const clock = new ns.Clock({
      now: () => performance.now(),
      setTimer: (fn, ms) => setTimeout(fn, ms),
      setRepeating: (fn, ms) => setInterval(fn, ms),
      // Timeouts and intervals share one list of timers, which either call clears.
      clearTimer: (handle) => clearTimeout(handle),
    }, tick);

    // The ratio changes with the screen the window is on and with the
    // browser's zoom. A query on the current ratio tells when the page is
    // idle; the check after every event catches what it may miss.
    let ratioQuery = null;
    const followRatio = () => {
      if (ratioQuery) ratioQuery.removeEventListener('change', followRatio);
      canvas.setRatio(ratio());
      ratioQuery = matchMedia(`(resolution: ${ratio()}dppx)`);
      ratioQuery.addEventListener('change', followRatio);
    };

    afterEvent = () => {
      if (ratio() !== canvas.ratio) followRatio();
      canvas.copy(core.dirtyRects());
      windows.sync();
      keyboard.dropHiddenFocus();
      if (core.takeTimerChanged()) clock.sync(core.timerEnabled(), core.timerInterval());
    };

    followRatio();

    keyboard.attach(document);
    document.addEventListener('visibilitychange', () => clock.setHidden(document.hidden));
    clock.setHidden(document.hidden);
    clock.sync(core.timerEnabled(), core.timerInterval());

    // The first picture goes out first; then, as when the desktop window is
    // first activated, the first tab stop takes the focus.
    requestAnimationFrame(() => {
      performance.mark('kovarex-first-frame');
      setTimeout(() => {
        keyboard.focusFirst();
        window.kovarex = ns.automation({ core, windows, keyboard, clock, sceneSize, tick });
      }, 0);
    });
  }

  start();
})(window.KovarexPage = window.KovarexPage || {});
