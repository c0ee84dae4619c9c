// Starts the program in the page: the scene canvas, the windowed elements, the
// keyboard, the timer and the teacher's tools. Every click and tick goes to the
// program; afterwards the page copies what changed, as the desktop window does.
(function (ns) {
  'use strict';

  async function start() {
    const stageArea = document.getElementById('stage');
    const core = await ns.Core.load();
    const t = (czech) => core.tr(czech);

    let afterEvent = () => {};
    const windows = new ns.Windows(core, stageArea, (index) => {
      core.click(index);
      afterEvent();
    });
    const sceneState = core.state(core.find(windows.scene.id));
    const sceneSize = { width: sceneState.width, height: sceneState.height };
    const canvas = new ns.SceneCanvas(core, windows.scene, sceneSize.width, sceneSize.height);
    const stage = new ns.Stage(stageArea, windows.scene, sceneSize.width, sceneSize.height, core.maxScale);
    const lastSeconds = new ns.LastSeconds(core, canvas, windows, stage);
    const keyboard = new ns.Keyboard(windows.buttons(), (i) => windows.visible(i));
    const modes = core.modes();
    const speeds = core.speeds();
    const lesson = ns.readLesson(location.search, modes.map((m) => m.word), speeds.map((s) => s.slowdown), core.maxScale,
                                 core.languages().map((l) => l.code));
    // Off unless the address asks for it (?explain=1). Switching it changes
    // the program's height, so the stage places everything anew.
    let relayout = () => {};
    const explanation = new ns.Explanation(core, stageArea, windows.scene, sceneSize.width, lesson.explain === true,
                                           () => relayout());
    stage.setBelow(explanation.strip);

    // Every text the page shows, in the language chosen: the lines above the
    // program are built anew, the selector of languages among them.
    let intro = null;
    let classroom = null;
    // The teacher's menu from a button as well: a tablet has no right click.
    const menuButton = document.createElement('button');
    menuButton.type = 'button';
    menuButton.className = 'menu-button';
    menuButton.setAttribute('aria-haspopup', 'menu');
    menuButton.addEventListener('click', (e) => {
      if (!classroom) return;
      const r = menuButton.getBoundingClientRect();
      classroom.open(r.left, r.bottom, e.detail === 0);
    });
    // As the desktop window's title: the caption, and while held, that it is.
    const showTitle = () => { document.title = core.windowTitle(classroom !== null && classroom.held); };
    const language = new ns.Language(core, () => {
      showTitle();
      canvas.canvas.setAttribute('aria-label', core.windowTitle(false));
      // Moved into the new lines, a control would drop the focus; the list
      // keeps it, so that the arrow keys go on through the languages.
      const focused = document.activeElement;
      if (intro) intro.remove();
      intro = ns.intro(document.body, t, core.homepage());
      const controls = intro.appendChild(document.createElement('div'));
      controls.className = 'intro-controls';
      menuButton.textContent = t('Nabídka učitele');
      controls.append(selector, explanation.toggle, menuButton);
      if (controls.contains(focused) && document.activeElement !== focused) focused.focus({ preventScroll: true });
      language.label();
      windows.retranslate();
      lastSeconds.redrawAll();
      explanation.retranslate();
      if (classroom) classroom.retranslate();
    });
    const selector = language.selector();
    language.show(language.initial(lesson.lang));

    let speed = lesson.speed || 1;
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
    const syncClock = () => clock.sync(core.timerEnabled(), core.timerInterval() * speed);

    // The size follows the browser window, the screen it is on and the
    // browser's zoom. A query on the current ratio tells when the ratio
    // changes without a resize; the check after every event catches what it may miss.
    let ratioQuery = null;
    relayout = () => {
      const factor = stage.layout();
      if (factor !== canvas.ratio) {
        canvas.setRatio(factor);
        lastSeconds.redrawAll();
      }
      if (ratioQuery) ratioQuery.removeEventListener('change', relayout);
      ratioQuery = matchMedia(`(resolution: ${ns.Stage.ratio()}dppx)`);
      ratioQuery.addEventListener('change', relayout);
    };
    if (lesson.zoom) stage.setZoom(lesson.zoom);

    afterEvent = () => {
      if (ns.Stage.ratio() !== stage.ratio) relayout();
      const dirty = core.dirtyRects();
      canvas.copy(dirty);
      const changed = windows.sync();
      // Only a change of an element can hide the button that has the focus.
      if (changed.length > 0) keyboard.dropHiddenFocus();
      explanation.sync();
      lastSeconds.afterEvent(dirty, changed);
      if (core.takeTimerChanged()) syncClock();
      // The menu shows its entries' states when it opens; closed, nothing reads them.
      if (classroom && !classroom.menu.hidden) classroom.refresh();
    };

    relayout();
    new ResizeObserver(relayout).observe(stageArea);

    // The lesson's clicks, as the pupil would make them; the layout has
    // already put the picture on the canvas.
    // Each click is followed through like a pupil's: what it redrew goes on
    // the canvas before the next click redraws something else.
    if (lesson.mode) {
      core.click(modes.find((m) => m.word === lesson.mode).selector);
      afterEvent();
    }
    if (lesson.run && !core.timerEnabled()) {
      core.click(core.find('Panel7'));
      afterEvent();
    }

    keyboard.attach(document);
    document.addEventListener('visibilitychange', () => clock.setHidden(document.hidden));
    clock.setHidden(document.hidden);
    syncClock();

    // The first picture goes out first; then come the teacher's tools and
    // the page's part of the picture the GIF keeps, and, as when the desktop
    // window is first activated, the first tab stop takes the focus; the
    // offline copy of the site comes last.
    requestAnimationFrame(() => {
      performance.mark('kovarex-first-frame');
      setTimeout(() => {
        classroom = new ns.Classroom({
          core, stage, canvas, windows, clock, tick, relayout, t, lastSeconds, explanation, language, showTitle, speeds,
          speed: () => speed,
          setSpeed: (s) => { speed = s; syncClock(); },
          modeWord: () => modes.find((m) => m.selector === core.activeSelector()).word,
        });
        lastSeconds.catchUp();
        keyboard.focusFirst();
        window.kovarex = ns.automation({ core, windows, keyboard, clock, stage, sceneSize, tick, explanation, language });
        ns.installOffline();
      }, 0);
    });
  }

  start();
})(window.KovarexPage = window.KovarexPage || {});
