#include "einw_nchw_uses.h"

#include "core_charset.h"

std::vector<NCHW_LOAD_OBJECT> Einw_Deleted_Lastfall(const EINW_LASTFALL* lf) {
    if (!lf) return {};
    return {{NCHW_LOAD_LASTFALL, lf->number}};
}

std::vector<NCHW_LOAD_OBJECT> Einw_Deleted_Ordner(const EINW_ORDNER* ordner) {
    std::vector<EINW_LASTFALL*> cases;
    if (ordner) Collect_Ordner_Lastfaelle(ordner, cases);
    std::vector<NCHW_LOAD_OBJECT> out;
    for (const EINW_LASTFALL* lf : cases) out.push_back({NCHW_LOAD_LASTFALL, lf->number});
    return out;
}

std::vector<NCHW_LOAD_OBJECT> Einw_Deleted_Einwirkung(const EINW_DATA* action) {
    if (!action) return {};
    std::vector<NCHW_LOAD_OBJECT> out{{NCHW_LOAD_EINWIRKUNG, action->number}};
    for (const EINW_LASTFALL* lf = Einw_Model.lastfaelle.first; lf; lf = lf->next)
        if (lf->action == action) out.push_back({NCHW_LOAD_LASTFALL, lf->number});
    return out;
}

std::vector<NCHW_LOAD_OBJECT> Einw_Deleted_Imperfektion(const EINW_IMPERF* im) {
    if (!im) return {};
    return {{NCHW_LOAD_IMPERF, im->number}};
}

std::vector<std::string> Einw_Nchw_Uses_Lines(const std::vector<NCHW_LOAD_OBJECT>& objects, EINW_USES_CHANGE change) {
    constexpr size_t kShown = 12;
    const std::vector<std::string> naming = Nchw_Naming(objects);
    if (naming.empty()) return {};
    std::vector<std::string> out{" "};
    if (change == EINW_USES_CHANGE::deleted) {
        out.push_back("Die Tabellen dieser Nachweise nennen, was ihnen danach fehlt:"_ct);
    } else {
        out.push_back("Nummern, die danach andere Objekte bezeichnen,");
        out.push_back("nennen die Tabellen dieser Nachweise:");
    }
    for (size_t i = 0; i < naming.size() && i < kShown; ++i) out.push_back(naming[i]);
    if (naming.size() > kShown) out.push_back("(und " + std::to_string(naming.size() - kShown) + " weitere Nachweise)");
    out.push_back("Die Tabellen bleiben, wie sie sind.");
    return out;
}
