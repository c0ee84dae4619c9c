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
      clearTimer: (handle) => clearTimeout(handle),
    }, tick);

    afterEvent = () => {
      canvas.copy(core.dirtyRects());
      windows.sync();
      keyboard.dropHiddenFocus();
      clock.sync(core.timerEnabled(), core.timerInterval());
    };

    const followRatio = () => {
      const r = ratio();
      canvas.setRatio(r);
      matchMedia(`(resolution: ${r}dppx)`).addEventListener('change', followRatio, { once: true });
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
