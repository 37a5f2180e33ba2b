#pragma once

// The start-up routine: one copy per user session, the field catalogue, the report footer and
// the login window. False when the program must end at once (another copy is running).
bool Main();

// Reads the settings of the PARAMETRE section into their globals (done at every login).
void NacitajNastavenia();
