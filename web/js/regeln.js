// The controls' rules as the core states them once for the desktop and the
// page (interaction/Bedienregeln): the track bars' steps and page steps,
// the number fields' ranges, the auto-repeat's times, the wheel's notch,
// the diagonal buttons' halves, the simulation's pace and cap and the
// projector's measures. Read once; what is arithmetic stays in the core and
// is asked each time.
Torlinen.regeln = function (modul) {
  const r = modul.regeln();
  return {
    // As the core numbers the track bars.
    balken: [r.balken.polygonzahl, r.balken.eckenzahl, r.balken.verkuerzung],
    felder: r.felder,
    wiederholung: r.wiederholung,
    einheitenJeRaste: r.rad.einheitenJeRaste,
    // The projector's view of the side panel: every measure this much larger,
    // the text in CSS pixels.
    beamer: { mass: r.beamer.zaehler / r.beamer.nenner, schrift: r.beamer.schrift },
    // The wheel's rest so far plus the new turn, in the core's units
    // (positive up): {schritte, rest}, a step for each whole notch.
    radSchritte: (summe) => modul.radSchritte(summe),
    // +1 for the half of a diagonal button that steps up, -1 for the other.
    knopfrichtung: (x, y, breite, hoehe) => modul.knopfrichtung(x, y, breite, hoehe),
    // The simulation's ticks due `vergangenMs` after its start at a delay, with
    // `geliefert` already done or dropped: {faellig, uebersprungen, geliefert}.
    nachgeholteTakte: (vergangenMs, verzoegerungMs, geliefert) =>
      modul.nachgeholteTakte(vergangenMs, verzoegerungMs, geliefert),
  };
};
