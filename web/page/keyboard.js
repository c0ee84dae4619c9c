// Tab moves the focus from one visible push button to the next in tab order,
// Space and Return press the focused one. From the last button Tab goes on to
// the page's own controls after the program, and Shift+Tab from the first back
// to those before it, as the browser leads through any page: the buttons stand
// in the page in their tab order, so the browser's own step leaves the program
// where it should, and comes into it at the first button or, backwards, at the
// last. A button that disappears drops the focus, and then nothing holds it.

export class Keyboard {
  // buttons: [{index, node}] in tab order; visible(index) tells whether the
  // program shows the element.
  constructor(buttons, visible) {
    this.buttons = buttons;
    this.visible = visible;
  }

  // The element index of the focused button, or -1.
  focused() {
    const b = this.buttons.find((b) => b.node === document.activeElement);
    return b && this.visible(b.index) ? b.index : -1;
  }

  // Moves the focus within the program; false when Tab leaves it, for the
  // browser to carry on to the page's next or previous control.
  tab(backwards) {
    const stops = this.buttons.filter((b) => this.visible(b.index));
    if (stops.length === 0) return false;
    const at = stops.findIndex((b) => b.index === this.focused());
    const next = at < 0 ? (backwards ? stops.length - 1 : 0) : at + (backwards ? -1 : 1);
    if (next < 0 || next >= stops.length) return false;
    stops[next].node.focus({ preventScroll: true });
    return true;
  }

  // Tab as the window has it, where the two buttons are all there is: from
  // the last one round to the first. kovarex-scenario's `key Tab` is this.
  tabWithin() {
    if (this.tab(false)) return;
    const first = this.buttons.find((b) => this.visible(b.index));
    if (first) first.node.focus({ preventScroll: true });
  }

  // Space or Return: a click on the focused button, the same as the mouse's.
  press() {
    const index = this.focused();
    if (index >= 0) this.buttons.find((b) => b.index === index).node.click();
  }

  dropHiddenFocus() {
    const b = this.buttons.find((b) => b.node === document.activeElement);
    if (b && !this.visible(b.index)) b.node.blur();
  }

  // The focus at load: no frame until the keyboard moves it.
  focusFirst() {
    const first = this.buttons.find((b) => this.visible(b.index));
    if (first) first.node.focus({ preventScroll: true, focusVisible: false });
  }

  // Real key presses. Space and Return reach a focused button natively and
  // click it; Tab goes among the buttons and then out, and a held Return does
  // not repeat.
  // An open dialog (About, a notice) is the browser's own: there Tab goes
  // through its links and buttons as in any other dialog.
  attach(target) {
    target.addEventListener('keydown', (e) => {
      if (document.querySelector('dialog[open]')) return;
      if (e.key === 'Tab' && !e.ctrlKey && !e.altKey && !e.metaKey) {
        // Off the buttons (on the page's own controls, or nowhere after a
        // click on a panel) Tab is the browser's: it goes on from there.
        if (this.focused() < 0) return;
        if (this.tab(e.shiftKey)) e.preventDefault();
      } else if (e.key === 'Enter' && e.repeat) {
        e.preventDefault();
      }
    });
  }
}
