// The arm the eye follows, drawn over the figure from the core's numbers:
// antialiased, as the desktop paints it, at `massstab` device pixels to
// the core's one; `s` another figure's numbers (an animation's frame).
Torlinen.spirale = function (k) {
  function zeichne(ctx, massstab, s = k.kern.spirale()) {
    if (s.kurve.length < 2) return;
    ctx.save();
    ctx.imageSmoothingEnabled = true;
    ctx.scale(massstab, massstab);
    ctx.strokeStyle = s.farbe;
    ctx.lineWidth = s.breite;
    ctx.lineJoin = "round";
    ctx.lineCap = "round";
    ctx.beginPath();
    ctx.moveTo(s.kurve[0], s.kurve[1]);
    for (let i = 2; i < s.kurve.length; i += 2) ctx.lineTo(s.kurve[i], s.kurve[i + 1]);
    ctx.stroke();
    for (let i = 0; i < s.kette.length; i += 2) {
      ctx.beginPath();
      ctx.arc(s.kette[i], s.kette[i + 1], s.radius, 0, 2 * Math.PI);
      ctx.stroke();
    }
    ctx.restore();
  }
  return { zeichne };
};
