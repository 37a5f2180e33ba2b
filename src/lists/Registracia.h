#pragma once

// Registers the openers of the list windows ("Evidencia", "Prehľad prevádzok") with the main
// window's menus. Called once at start-up, before Main().
void RegistrujOknaZoznamov();
