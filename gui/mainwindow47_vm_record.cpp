// Fastener record from the form and the catalogue.
#include "mainwindow47.h"
