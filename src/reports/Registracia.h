#pragma once

// Registers the opener of the report list window with the main window's menu.
void RegistrujOknaZostav();
