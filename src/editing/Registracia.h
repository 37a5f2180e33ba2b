#pragma once

// Registers what the record editing needs from the program's start-up (the openers of its
// windows that the main window's menus open, the release of held locks at the end): called once
// in main() before the login.
void RegistrujOknaEditovania();

// Only the detail windows that the windows above editing open by table name (part of the above).
void RegistrujDetailneOkna();
