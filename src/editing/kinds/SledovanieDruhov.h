#pragma once

// The decision windows follow every change of the decision kinds.
//
// A window that lists the kinds (the decision window frmROZH_DET) derives from SledovanieDruhov
// and implements AktualizaciaCbo: reload its list of kinds, keeping the chosen kind. The kinds
// window calls AktualizujOknaRozhodnuti after each save and delete; it finds the windows through
// the window registry, so neither window includes the other.
class SledovanieDruhov {
public:
    virtual ~SledovanieDruhov() = default;
    virtual void AktualizaciaCbo() = 0;
};

// Calls AktualizaciaCbo of every loaded window that follows the kinds.
void AktualizujOknaRozhodnuti();
