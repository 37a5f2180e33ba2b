#pragma once

// Registers the openers of the two import windows with the main window's menu.
void RegistrujOknaImportu();
