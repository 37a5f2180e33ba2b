#pragma once

// Registers what the record editing needs from the program's start-up: called once in main()
// before the login.
void RegistrujOknaEditovania();
