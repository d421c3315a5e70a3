// Must not compile: only the layer knows Qt's window classes.
#include <QtWidgets/QWidget>
