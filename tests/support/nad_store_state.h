#pragma once
// The annex store in tests that change it: a guard that puts its state back, and the
// selection of one application entry. Header only: for the test executables that link
// the store.
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "nad_application.h"
#include "nad_list.h"
#include "nad_parameter_set.h"
#include "nad_parts_in_use.h"
#include "test_support.h"

namespace j7test {

// Keeps the store as the test found it: the parameter set's header and parts (the EC1
// tables aside, which hold heap tables of their own and which no such test changes), the
// current annex name, the application selection and the verification counter are put
// back when the guard dies. Entries that the store's scan of the rule files added in the
// meantime stay in the application table (the scan runs once per process).
class NadStoreState {
public:
    NadStoreState()
        : header_{Head(*NAD_Current_Set())}, ec0_(NAD_Current_Set()->ec0), ec2_(NAD_Current_Set()->ec2),
          ec3_(NAD_Current_Set()->ec3), ec5_(NAD_Current_Set()->ec5), ec6_(NAD_Current_Set()->ec6),
          ec9_(NAD_Current_Set()->ec9), had_name_(NAD_Current_Name_If_Set() != nullptr),
          name_(had_name_ ? NAD_Current_Name_If_Set() : ""), selection_(Selection(*NAD_Application_Table())),
          counter_(NAD_Set_Verification_Counter(nullptr)) {
        NAD_Set_Verification_Counter(counter_);
    }
    ~NadStoreState() {
        NAD_PARAMETER_SET* set = NAD_Current_Set();
        set->flag_index = header_.flag_index;
        set->user_annex = header_.user_annex;
        set->national = header_.national;
        std::memcpy(set->name, header_.name, sizeof set->name);
        set->ec0 = ec0_;
        set->ec2 = ec2_;
        set->ec3 = ec3_;
        set->ec5 = ec5_;
        set->ec6 = ec6_;
        set->ec9 = ec9_;
        NAD_Set_Current_Name(had_name_ ? name_.c_str() : nullptr);
        NAD_APP_TABLE* t = NAD_Application_Table();
        int scanned = 0; // entries of the scan carry a name, the tests' own entries none
        for (int i = 0; i < t->count; ++i)
            if (t->entries[i].name) scanned = i + 1;
        t->count = selection_.count > scanned ? selection_.count : scanned;
        t->selected_index = selection_.selected_index;
        t->selected = selection_.selected;
        t->cached_number = selection_.cached_number;
        t->part_mask = selection_.part_mask;
        t->no_rules = selection_.no_rules;
        NAD_Set_Verification_Counter(counter_);
    }
    NadStoreState(const NadStoreState&) = delete;
    NadStoreState& operator=(const NadStoreState&) = delete;

private:
    struct HEAD {
        int flag_index;
        int user_annex;
        int national;
        char name[NAD_NAME_SIZE];
    };
    struct SELECTION {
        int count, selected_index, selected, cached_number, part_mask, no_rules;
    };
    static HEAD Head(const NAD_PARAMETER_SET& set) {
        HEAD h{set.flag_index, set.user_annex, set.national, {}};
        std::memcpy(h.name, set.name, sizeof h.name);
        return h;
    }
    static SELECTION Selection(const NAD_APP_TABLE& t) {
        return {t.count, t.selected_index, t.selected, t.cached_number, t.part_mask, t.no_rules};
    }
    static_assert(std::is_trivially_copyable_v<NAD_EC2_PARAMS> && std::is_trivially_copyable_v<NAD_EC3_PARAMS> &&
                  std::is_trivially_copyable_v<NAD_EC5_PARAMS>);
    HEAD header_;
    NAD_EC0_PARAMS ec0_;
    NAD_EC2_PARAMS ec2_;
    NAD_EC3_PARAMS ec3_;
    NAD_EC5_PARAMS ec5_;
    NAD_EC6_PARAMS ec6_;
    NAD_EC9_PARAMS ec9_;
    bool had_name_;
    std::string name_;
    SELECTION selection_;
    NAD_VERIFICATION_COUNTER counter_;
};

// Adds one application entry to the store's table and selects it, as the environment's
// application number selects its entry: its number, whether it carries rule strings, and
// the rule string of each part given (literals that outlive the entry; they are not
// copied). The rule files of the environment are scanned first, so that a later scan
// does not replace the selection.
inline void Select_Application(int number, bool detailed, const std::vector<std::pair<int, const char*>>& rules = {}) {
    NAD_Scan_Application_Files();
    NAD_APP_TABLE* t = NAD_Application_Table();
    const int index = t->count < NAD_APP_MAX ? t->count++ : NAD_APP_MAX - 1;
    NAD_APP_ENTRY& e = t->entries[index];
    e = NAD_APP_ENTRY{};
    e.number = number;
    e.detailed = detailed ? 1 : 0;
    for (const auto& [part, rule] : rules) {
        e.rules[part] = const_cast<char*>(rule);
        e.part_mask |= 1 << part;
    }
    t->selected_index = index;
    t->selected = 1;
    t->part_mask = e.part_mask;
    t->cached_number = number;
    t->no_rules = 0;
}

} // namespace j7test
