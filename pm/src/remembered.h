// Inside the layer: what its parts remember from one call to the next,
// forgotten again when PmResetState puts the layer back as it starts.
#pragma once

// The folder the file dialog opens in when it is given no path (filedlg.cpp).
void ForgetLastFolder();
