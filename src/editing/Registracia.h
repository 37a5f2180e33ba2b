#pragma once

// Registers the openers of the record-editing windows that the main window's menus open.
void RegistrujOknaEditacie();
