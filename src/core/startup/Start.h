#pragma once

// The start-up routine: one copy per user session, the field catalogue, the report footer and
// the login window. False when the program must end at once (another copy is running).
bool Main();

// Reads the settings of the PARAMETRE section into their globals (done at every login).
void NacitajNastavenia();

// Warns, once per register and program run, when others than its owner can read the SQLite
// register ConnGlob has open (it holds the users' password hashes).
void VarujCitatelnuDatabazu();
