// "Uložit jako SPICE netlist…" in the page: the circuit model's deck of the
// mode shown with the session's values, the text the window saves, offered as
// a download under the name the desktop proposes.

// core: the program; date: when it is saved, for the name.
export function netlistFile(core, date) {
  const { netlist } = core.circuit('');
  return { name: core.proposedFileName('cir', date), blob: new Blob([netlist], { type: 'text/plain' }) };
}
