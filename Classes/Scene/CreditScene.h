#pragma once

#include "Scene/Scene.h"

// The credits. After three seconds a tap goes back to the title. No button leads here.
class CreditScene : public Brisel::Scene {
public:
    static Ref<CreditScene> create() { return make<CreditScene>(); }
    CreditScene();

    // Pays no heed to the modal lock.
    static void setWidgetEvent(Widget* widget, Callback callback);
};
