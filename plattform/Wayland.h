#pragma once

// The largest scale the Wayland compositor named by WAYLAND_DISPLAY gives any
// of its outputs, asked before the application exists; 0 where no compositor
// answers.
int GroessteAusgabeskalierung();
