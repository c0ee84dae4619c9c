// The panel "Pokus" below the program, as the desktop window shows it: a
// field for each value of the session's table, with its label, unit and
// range, the verdict in words and a button back to the defaults. It shows
// what the session says and hands each change to it as typed; the session
// reads it by the lessons' rules (4,7 and 4.7 alike) and refuses what is out
// of range, which then shows its value as it was. A text field, not a number
// field: the browser would write the number in its own locale, not in the
// page's language.

let nextId = 0;

export class ExperimentPanel {
  // core: the program; host: where the panel goes; onChange(query, reset):
  // a value changed (R2=47k) or the defaults were asked for; onToggle: the
  // switch above the program or its key was pressed, and the session decides.
  constructor(core, host, onChange, onToggle) {
    this.core = core;
    // The switch goes in the lines above the program (see intro.js), since
    // the menu has no room left for it on a phone; its key is the tool's.
    this.toggle = document.createElement('button');
    this.toggle.type = 'button';
    this.toggle.className = 'experiment-toggle';
    this.toggle.addEventListener('click', onToggle);
    const tool = core.tools().find((t) => t.id === 'experiment');
    this.toggle.setAttribute('aria-keyshortcuts', tool.keys);
    document.addEventListener('keydown', (e) => {
      if (e.ctrlKey || e.metaKey || e.altKey || e.repeat || document.querySelector('dialog[open]')) return;
      if (e.target instanceof Element && e.target.closest('select, input, textarea, [contenteditable]')) return;
      if (e.key.toUpperCase() !== tool.keys) return;
      e.preventDefault();
      onToggle();
    });
    this.t = (czech) => core.tr(czech);
    this.controls = core.experimentControls();
    this.panel = document.createElement('section');
    this.panel.className = 'experiment';
    this.panel.hidden = true;
    this.heading = document.createElement('h2');
    const form = document.createElement('form');
    form.addEventListener('submit', (e) => e.preventDefault());
    this.rows = this.controls.map((c, i) => {
      const id = `experiment-${nextId++}`;
      const label = document.createElement('label');
      label.htmlFor = id;
      const input = document.createElement('input');
      input.type = 'text';
      input.inputMode = 'decimal';
      input.id = id;
      input.dataset.name = c.name;
      const unit = document.createElement('span');
      unit.className = 'unit';
      unit.textContent = c.unit;
      unit.setAttribute('aria-hidden', 'true');
      const range = document.createElement('span');
      range.className = 'range';
      range.id = `${id}-range`;
      input.setAttribute('aria-describedby', range.id);
      input.addEventListener('change', () => {
        const query = `${encodeURIComponent(c.name)}=${encodeURIComponent(input.value.trim())}${c.prefix}`;
        for (const message of core.lesson(query).messages) console.warn(`Kovarex: ${message}`);
        onChange(query, false);
        this.show(core.session.experiment);
      });
      const row = document.createElement('div');
      row.className = 'experiment-row';
      row.append(label, input, unit, range);
      form.append(row);
      return { control: c, row, label, input, range, index: i };
    });
    this.verdict = document.createElement('p');
    // Screen readers hear it change from the page's live region, once, as
    // the session says it.
    this.verdict.className = 'experiment-verdict';
    this.pulse = document.createElement('p');
    this.defaults = document.createElement('button');
    this.defaults.type = 'button';
    this.defaults.addEventListener('click', () => onChange('', true));
    // The fault: a choice of the mode's faults, or, while the fault is
    // hidden, only the line that says so (the session sends no choice then).
    this.faultRow = document.createElement('div');
    this.faultRow.className = 'experiment-row experiment-fault';
    // Its caption names the choice for screen readers without being one of
    // the value fields' labels.
    this.faultLabel = document.createElement('span');
    this.faultLabel.id = `experiment-${nextId++}`;
    this.faultSelect = document.createElement('select');
    this.faultSelect.className = 'experiment-fault-choice';
    this.faultSelect.setAttribute('aria-labelledby', this.faultLabel.id);
    this.faultSelect.addEventListener('change', () => onChange(`fault=${encodeURIComponent(this.faultSelect.value)}`, false));
    this.faultRow.append(this.faultLabel, this.faultSelect);
    this.faultLine = document.createElement('p');
    this.faultLine.className = 'experiment-fault-line';
    this.measure = document.createElement('button');
    this.measure.type = 'button';
    this.measure.className = 'experiment-measure';
    this.measure.addEventListener('click', () => onChange('measure=1', false));
    this.measurement = document.createElement('p');
    this.measurement.className = 'experiment-measurement';
    this.panel.append(this.heading, form, this.verdict, this.pulse, this.defaults, this.faultRow, this.faultLine,
                      this.measure, this.measurement);
    host.append(this.panel);
    this.retranslate();
  }

  // Every text in the page's language.
  retranslate() {
    this.heading.textContent = this.t('Pokus');
    this.toggle.textContent = this.t('Pokus');
    this.panel.setAttribute('aria-label', this.t('Pokus'));
    this.defaults.textContent = this.t('Výchozí hodnoty');
    this.faultLabel.textContent = this.t('Závada');
    this.measure.textContent = this.t('Co ukáže měření?');
    for (const row of this.rows) {
      const unit = row.control.unit === '' ? '' : ` (${row.control.unit})`;
      row.label.textContent = this.t(row.control.text);
      row.input.setAttribute('aria-label', this.t(row.control.text) + unit);
      row.range.textContent = `${this.number(row.control.min, row.control.decimals)}–${this.number(row.control.max, row.control.decimals)}`;
    }
    this.show(this.core.session.experiment);
  }

  // A number as the page's language writes it.
  number(value, decimals) { return Number(value).toFixed(decimals).replace('.', this.t(',')); }

  // Shows the session's experiment: the panel or not, the values, the words.
  show(experiment) {
    this.panel.hidden = !experiment.shown;
    this.toggle.setAttribute('aria-pressed', String(experiment.shown));
    for (const row of this.rows) {
      row.input.value = this.number(experiment.values[row.index], row.control.decimals);
      // The scope's input shows in the mode it feeds, as the session says.
      row.row.hidden = !experiment.rows[row.index];
    }
    this.verdict.textContent = experiment.verdict;
    this.pulse.textContent = experiment.pulse;
    this.faultRow.hidden = experiment.faultHidden;
    this.faultSelect.replaceChildren(...experiment.faults.map((f) => {
      const option = document.createElement('option');
      option.value = f.word;
      option.textContent = f.text;
      return option;
    }));
    this.faultSelect.value = experiment.fault;
    this.faultLine.hidden = experiment.faultLine === '';
    this.faultLine.textContent = experiment.faultLine;
    this.measurement.hidden = experiment.measurement === '';
    this.measurement.textContent = experiment.measurement;
  }

  // The panel's height in CSS pixels while it shows, else 0.
  height() { return this.panel.hidden ? 0 : this.panel.offsetHeight; }
}
