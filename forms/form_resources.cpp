#include "form_resources.h"

#include <QtGlobal>

void initFormResources() {
    // Outside any namespace: the macro declares the resource's registration function.
    Q_INIT_RESOURCE(j7_images);
}
