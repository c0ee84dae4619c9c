// The guided tasks' panel below the program, as the desktop window shows it:
// the set's title, the progress, the step's prompt, its choices as buttons or
// a field for a number, the feedback, the hint, Back and Next, the summary
// after the last step, and a file chooser for a teacher's file. Every text is
// the session's, set as text (a teacher's file is never markup); each press
// goes to the session, which decides. A number field of text, not of
// numbers: the browser would write it in its own locale, not the page's.

export class TasksPanel {
  // core: the program; host: where the panel goes; follow(done): shows the
  // record an action returned; saveSummary(): the summary's entry, chosen.
  constructor(core, host, follow, saveSummary) {
    this.core = core;
    this.follow = follow;
    this.t = (czech) => core.tr(czech);
    const make = (tag, className, parent) => {
      const node = document.createElement(tag);
      if (className) node.className = className;
      parent.append(node);
      return node;
    };
    const button = (className, parent, action) => {
      const b = make('button', className, parent);
      b.type = 'button';
      b.addEventListener('click', action);
      return b;
    };
    this.panel = make('section', 'tasks', host);
    this.panel.hidden = true;
    const head = make('div', 'tasks-head', this.panel);
    this.title = make('h2', 'tasks-title', head);
    this.title.id = 'tasks-title';
    this.panel.setAttribute('aria-labelledby', this.title.id);
    this.progress = make('span', 'tasks-progress', head);
    this.prompt = make('p', 'tasks-prompt', this.panel);
    this.prompt.id = 'tasks-prompt';
    this.choices = make('div', 'tasks-choices', this.panel);
    this.choices.setAttribute('role', 'group');
    this.choices.setAttribute('aria-labelledby', this.prompt.id);
    this.numberForm = make('form', 'tasks-number', this.panel);
    this.numberForm.addEventListener('submit', (e) => {
      e.preventDefault();
      this.act('number', this.number.value.trim());
    });
    this.numberLabel = make('label', '', this.numberForm);
    this.numberLabel.htmlFor = 'tasks-number-field';
    this.number = make('input', '', this.numberForm);
    this.number.id = 'tasks-number-field';
    this.number.type = 'text';
    this.number.inputMode = 'decimal';
    this.number.maxLength = 24;
    this.unit = make('span', 'unit', this.numberForm);
    this.answer = make('button', '', this.numberForm);
    this.answer.type = 'submit';
    this.feedback = make('p', 'tasks-feedback', this.panel);
    this.feedback.setAttribute('aria-live', 'polite');
    this.hint = make('p', 'tasks-hint', this.panel);
    const buttons = make('div', 'tasks-buttons', this.panel);
    this.hintButton = button('tasks-hint-button', buttons, () => this.act('hint'));
    this.summary = button('tasks-summary', buttons, saveSummary);
    this.back = button('tasks-back', buttons, () => this.act('back'));
    this.next = button('tasks-next', buttons, () => this.act('next'));
    // A teacher's file, read here and handed to the session whole.
    this.file = make('input', 'tasks-file', host);
    this.file.type = 'file';
    this.file.accept = '.txt,text/plain';
    this.file.hidden = true;
    this.file.addEventListener('change', async () => {
      const [chosen] = this.file.files;
      this.file.value = '';
      if (chosen !== undefined) this.openFile(await chosen.text());
    });
    this.error = make('p', 'tasks-error', host);
    this.error.setAttribute('role', 'alert');
    this.error.hidden = true;
    this.retranslate();
  }

  act(op, text) { this.follow(this.core.tasks(op, text)); }

  // The file chooser, as the entry "Otevřít úlohy…" asks for it.
  chooseFile() { this.file.click(); }

  // A teacher's file by its text; a refused one says its line and what is wrong.
  openFile(text) { this.act('openFile', text); }

  // A set named by a link: a built-in one the session has opened; a file on
  // the page's own site is fetched, never one from elsewhere.
  async openLink(name) {
    if (name === null || this.core.session.tasks !== null) return;
    const url = new URL(name, location.href);
    if (url.origin !== location.origin) return;
    try {
      const response = await fetch(url, { credentials: 'same-origin' });
      if (!response.ok) throw new Error(`${response.status}`);
      this.openFile(await response.text());
    } catch (e) {
      console.warn(`Kovarex: tasks ${name} could not be read: ${e.message}`);
    }
  }

  // The worksheet of the open set, printed: every step's prompt, the program
  // in the step's set-up, the choices to tick and lines for the answer, in
  // the page's language. Built for the print and gone after it.
  printWorksheet() {
    if (!this.core.tasks('worksheet')) return;
    const sheet = this.core.session.worksheet;
    const node = document.createElement('section');
    node.className = 'worksheet';
    const add = (tag, text, parent = node) => {
      const n = document.createElement(tag);
      n.textContent = text;
      parent.append(n);
      return n;
    };
    add('h1', sheet.title);
    add('p', `${sheet.name} ______________________________`);
    sheet.steps.forEach((step, i) => {
      const part = document.createElement('article');
      node.append(part);
      add('h2', step.progress, part);
      add('p', step.prompt, part);
      const canvas = document.createElement('canvas');
      canvas.width = step.width;
      canvas.height = step.height;
      const picture = this.core.worksheetPicture(i, step.width, step.height);
      if (picture !== null) canvas.getContext('2d').putImageData(picture, 0, 0);
      canvas.setAttribute('role', 'img');
      canvas.setAttribute('aria-label', step.prompt);
      part.append(canvas);
      if (step.choices.length > 0) {
        const list = add('ul', '', part);
        for (const choice of step.choices) add('li', `\u2610 ${choice}`, list);
      }
      add('p', sheet.answer + (step.unit === '' ? '' : ` (${step.unit})`), part).className = 'worksheet-answer';
    });
    this.worksheet?.remove();
    this.worksheet = node;
    document.body.append(node);
    this.follow(true);
    window.print();
  }

  retranslate() {
    this.hintButton.textContent = this.t('Nápověda');
    this.back.textContent = this.t('Zpět');
    this.next.textContent = this.t('Další');
    this.summary.textContent = this.t(this.core.tools().find((t) => t.id === 'tasks-summary').text);
    this.answer.textContent = this.t('Odpovědět');
    this.numberLabel.textContent = this.t('Odpověď:');
    this.file.setAttribute('aria-label', this.t('Otevřít úlohy'));
    this.show();
  }

  // Shows the session's panel, or hides it while no set is open.
  show() {
    const p = this.core.tasksPanel();
    const error = this.core.session.tasksError;
    this.error.hidden = error === '';
    this.error.textContent = error;
    this.panel.hidden = p === null;
    if (p === null) return;
    this.title.textContent = p.title;
    this.progress.textContent = p.progress;
    this.prompt.textContent = p.summary ? '' : p.prompt;
    const choosing = !p.summary && (p.kind === 'choices' || p.kind === 'prediction');
    this.choices.hidden = !choosing;
    this.choices.replaceChildren(...(choosing ? p.choices : []).map((text, i) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = text;
      b.setAttribute('aria-pressed', String(p.chosen === i + 1));
      b.addEventListener('click', () => this.act('choose', i));
      return b;
    }));
    this.numberForm.hidden = p.summary || p.kind !== 'number';
    if (!this.numberForm.hidden) {
      if (p.number !== '') this.number.value = p.number;
      else if (p.verdict === 'none') this.number.value = '';
      this.unit.textContent = p.unit;
    }
    this.feedback.textContent = p.feedback;
    this.hint.textContent = p.hint;
    this.hintButton.hidden = !p.has_hint || p.hint !== '';
    this.summary.hidden = !p.summary;
    this.back.disabled = !p.back;
    this.next.disabled = !p.next;
  }
}
