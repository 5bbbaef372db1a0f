/*
 * Builds, frees, writes and reads export objects, and gives access to the coordinate systems and
 * references held in them. Writing and reading are mirror images: head, code line, values, comment
 * and payload follow in the same order, so a change to one side needs the same change to the
 * other. What comes after the code line depends on the code, and the payload itself goes through
 * the function table of its type. The accessors further down take their data from fixed positions
 * in the value arrays and check the head type first, because the same position means something
 * else in another type.
 */
#include "rmxexport.h"

#include <cmath>
#include <utility>

#include "foundation/ptrarr.h"
#include "foundation/textfile.h"
#include "foundation/txb_string.h"
#include "rmx_alloc.h"

namespace {

constexpr const char* kTag = "rmxexport";

// A code without an entry here has no operations: RMXExport_Read_Object skips such a payload up to
// the end tag.
constexpr RMXEXPORT_TYPE kPayloadTypes[] = {
    {RMXEXPORT_PAYLOAD_PARAM, RMXExport_Payload_Create, RMXExport_Payload_Free, RMXExport_Payload_Read,
     RMXExport_Payload_Write},
};

// The parameter payload of an object, or null when it has none.
RMXEXPORT_PAYLOAD* Param_Payload(const RMXExportParam_Obj* object) {
    // The cast below is only valid for this type code. A payload kept without a type is therefore
    // never handed out here.
    if (!object || !object->payload_type || object->payload_type->code != RMXEXPORT_PAYLOAD_PARAM) return nullptr;
    return static_cast<RMXEXPORT_PAYLOAD*>(object->payload);
}

RMXExportParam_Obj* New_Empty_Object() {
    // The zeroed memory leaves all pointers null, so a half-built object can be given to
    // RMXExport_Free_Object at any stage.
    return static_cast<RMXExportParam_Obj*>(Rmx_Calloc(kTag, sizeof(RMXExportParam_Obj)));
}

} // namespace

const RMXEXPORT_TYPE* RMXExport_Payload_Type(int code) {
    for (const RMXEXPORT_TYPE& type : kPayloadTypes)
        if (type.code == code) return &type;
    return nullptr;
}

// ---- objects ----

RMXExportParam_Obj* RMXExport_New_Object(int type, int number, int id, const char* name, int payload_kind,
                                         void* payload) {
    RMXExportParam_Obj* object = New_Empty_Object();
    if (!object) return nullptr;
    if (payload_kind == RMXEXPORT_PAYLOAD_PARAM) {
        object->payload_type = RMXExport_Payload_Type(RMXEXPORT_PAYLOAD_PARAM);
        // A payload passed in belongs to the object from here on: it is destroyed with the object,
        // also when setting the head fails below.
        object->payload = payload ? payload : object->payload_type->create(object);
        if (!object->payload) {
            RMXExport_Free_Object(object);
            return nullptr;
        }
    } else {
        // Without a payload type the object only carries the pointer; RMXExport_Free_Object does
        // not free it, so it stays the caller's responsibility.
        object->payload = payload;
    }
    if (!RMXParam_Set_Head(type, number, id, name, &object->head)) {
        RMXExport_Free_Object(object);
        return nullptr;
    }
    return object;
}

void RMXExport_Free_Object(RMXExportParam_Obj* object) {
    if (!object) return;
    if (object->payload_type && object->payload_type->destroy && object->payload)
        object->payload_type->destroy(object->payload, object->payload_type);
    RMXParam_Free_Head(&object->head);
    RMXParam_Free_Values(&object->values);
    Rmx_Free(kTag, object->comment);
    Rmx_Free(kTag, object);
}

int RMXExport_Write_Object(FILE* f, const RMXExportParam_Obj* object) {
    if (!f || !object) return 0;
    if (std::fputc('\n', f) == EOF || !RMXParam_Write_Head(f, &object->head)) return 0;
    const int code = object->payload_type ? object->payload_type->code : 0;
    // The comment mark shares the line with the code: an object with a comment but no payload type
    // gives 0 + 268435456, one with neither gives 0.
    if (std::fprintf(f, "%d\n", code + (object->comment ? RMXEXPORT_HAS_COMMENT : 0)) < 0) return 0;
    if (!RMXParam_Write_Values(f, &object->values)) return 0;
    if (object->comment) {
        Write_TXB_String(f, object->comment);
        if (std::fprintf(f, "%s\n", RMXEXPORT_OBJECT_EOC) < 0) return 0;
    }
    if (!object->payload_type) return 1;
    if (object->payload_type->write && !object->payload_type->write(f, object->payload, object->payload_type))
        return 0;
    // The end tag is left out for code 0, since the reader returns at that code without looking
    // for one.
    if (code == 0) return 1;
    return std::fprintf(f, "\n%s\n", RMXEXPORT_OBJECT_EOD) > 0 ? 1 : 0;
}

RMXExportParam_Obj* RMXExport_Read_Object(FILE* f) {
    if (!f) return nullptr;
    RMXExportParam_Obj* object = New_Empty_Object();
    if (!object) return nullptr;
    int code = 0;
    if (!RMXParam_Read_Head(f, &object->head) || std::fscanf(f, " %d", &code) != 1) {
        RMXExport_Free_Object(object);
        return nullptr;
    }
    // The mark has to be removed before the code is compared: 268435457 becomes has_comment and
    // code 1.
    const bool has_comment = (code & RMXEXPORT_HAS_COMMENT) != 0;
    code &= ~RMXEXPORT_HAS_COMMENT;
    if (!RMXParam_Read_Values(f, 0, 0, 0, &object->values, RMXPARAM_READ_SIZES_FROM_FILE)) {
        RMXExport_Free_Object(object);
        return nullptr;
    }
    if (has_comment) {
        object->comment = Read_TXB_String(f);
        Find_Line_Exact(f, RMXEXPORT_OBJECT_EOC, 0);
    }
    if (code == 0) return object;
    if (code == RMXEXPORT_PAYLOAD_PARAM) {
        object->payload_type = RMXExport_Payload_Type(code);
        // A payload that cannot be read leaves a null pointer, but the object is still returned.
        // The search for the end tag below then moves the file past the rest of the block.
        object->payload = object->payload_type->read(f, object);
    }
    // A payload of another type is passed over.
    Find_Line_Exact(f, RMXEXPORT_OBJECT_EOD, 0);
    return object;
}

int RMXExport_Set_Comment(RMXExportParam_Obj* object, const char* text) {
    if (!object) return 0;
    // The old comment is freed before the copy is made, so text must not point into it. If the
    // copy fails, the object is left without a comment.
    Rmx_Free(kTag, object->comment);
    object->comment = nullptr;
    if (!text) return 1;
    object->comment = Rmx_Strdup(kTag, text);
    return object->comment ? 1 : 0;
}

const char* RMXExport_Comment(const RMXExportParam_Obj* object) { return object ? object->comment : nullptr; }

// ---- chapters ----

const char* RMXExport_Chapter_Name(int index) {
    static constexpr const char* kTags[] = {"#QLF_??????", "#QLF_HEADER", "#QLF_EINWNCHW", "#QLF_OBJECTS",
                                            "#QLF_PARAM"};
    // Index 0 of the table is the fallback name, so 0 counts as unknown just like 5 or a negative
    // index.
    return index >= 1 && index <= 4 ? kTags[index] : kTags[0];
}

int RMXExport_Write_Chapter(FILE* f, int index) {
    if (!f) return 0;
    return std::fprintf(f, "\n%s\n", RMXExport_Chapter_Name(index)) > 0 ? 1 : 0;
}

int RMXExport_Find_Chapter(FILE* f, int index, int from_start) {
    return Find_Line_Exact(f, RMXExport_Chapter_Name(index), from_start);
}

// ---- lookups ----

namespace {
struct Object_Key {
    int type;
    int id;
};

int Has_Key(const void* item, const void* key) {
    const auto* object = static_cast<const RMXExportParam_Obj*>(item);
    const auto* k = static_cast<const Object_Key*>(key);
    // Both type and ID have to match, as an ID alone may occur under several types. Empty places
    // in the array match nothing.
    return object && object->head.type == k->type && object->head.id == k->id;
}
} // namespace

RMXExportParam_Obj* RMXExport_Find_Object(int type, int id, const PTRARR* block) {
    if (!block) return nullptr;
    const Object_Key key{type, id};
    int index = 0;
    return static_cast<RMXExportParam_Obj*>(PtrArr_Find(block, &key, Has_Key, &index));
}

RMXExportParam_Obj* Find_RMXExportParam_Obj(const int* key, const PTRARR* block) {
    if (!key || !block) return nullptr;
    RMXExportParam_Obj* object = RMXExport_Find_Object(key[1], key[0], block);
    if (!object) std::printf("Find_RMXExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
    return object;
}

// ---- coordinate systems and references ----

int RMXExport_Local_System(const RMXExportParam_Obj* object, QLF_LOCAL_SYSTEM* out, int mode, int transpose) {
    if (!out) return 0;
    *out = QLF_LOCAL_SYSTEM{{0.0, 0.0, 0.0}, {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
    // The default has already been stored, so a caller that ignores the 0 still gets a usable
    // system.
    if (!object) return 0;
    const RMXPARAM_VALUES* v = &object->values;
    if (object->head.type == RMXEXPORT_TYPE_SYSTEM) {
        // Type 3 keeps the origin at doubles 1 to 3, the axes at 4 to 12 and the angle, in
        // radians, at 13. Type 4 starts at 0 instead, with the axes at 3 to 11.
        for (int i = 0; i < 3; ++i) out->origin[i] = RMXParam_Double(v, 1 + i);
        const double angle = RMXParam_Double(v, 13);
        const bool turned = std::fabs(angle) > 1e-10;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        // Mode 2 ignores the stored axes and turns the identity. A quarter turn (c = 0, s = 1)
        // gives the rows 1 0 0, 0 0 1 and 0 -1 0; an angle within 1e-10 of zero leaves the
        // identity.
        if (mode == 2) {
            if (turned) {
                out->axes[1][1] = c;
                out->axes[1][2] = s;
                out->axes[2][1] = -s;
                out->axes[2][2] = c;
            }
        } else {
            for (int i = 0; i < 9; ++i) out->axes[i / 3][i % 3] = RMXParam_Double(v, 4 + i);
            if (mode == 1 && turned)
                for (double* row : out->axes) {
                    // b keeps the old second value, which the next line overwrites but the third
                    // still needs. Each row is multiplied by the matrix of mode 2, so stored
                    // identity axes give the same result as that mode: for a quarter turn 0 1 0
                    // becomes 0 0 1.
                    const double b = row[1];
                    row[1] = b * c - row[2] * s;
                    row[2] = b * s + row[2] * c;
                }
        }
    } else if (object->head.type == RMXEXPORT_TYPE_SYSTEM_AXES) {
        for (int i = 0; i < 3; ++i) out->origin[i] = RMXParam_Double(v, i);
        for (int i = 0; i < 9; ++i) out->axes[i / 3][i % 3] = RMXParam_Double(v, 3 + i);
    }
    // Only pairs above the diagonal are swapped; running over all pairs would swap each one back.
    if (transpose == 1)
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j) std::swap(out->axes[i][j], out->axes[j][i]);
    return 1;
}

int RMXExport_Get_Reference(const RMXExportParam_Obj* object, QLF_REFERENCE* out) {
    if (!out) return 0;
    *out = QLF_REFERENCE{};
    const RMXEXPORT_PAYLOAD* payload = Param_Payload(object);
    // A payload is only found for an object that is not null, so the head can be read after the
    // first test. Without flag bit 0 there is no reference, and out stays all zero.
    if (!payload || object->head.type != RMXEXPORT_TYPE_SYSTEM || !(payload->flags & 1)) return 0;
    for (int i = 0; i < 5; ++i) out->ints[i] = RMXParam_Int(&payload->values, i);
    for (int i = 0; i < 8; ++i) out->doubles[i] = RMXParam_Double(&payload->values, i);
    // The pointer is passed on, not copied, so the caller must not free it.
    out->text = RMXParam_String(&payload->values, 0);
    return 1;
}

int RMXExport_Set_Reference(RMXExportParam_Obj* object, const QLF_REFERENCE* in) {
    RMXEXPORT_PAYLOAD* payload = Param_Payload(object);
    if (!payload || object->head.type != RMXEXPORT_TYPE_SYSTEM) return 0;
    const QLF_REFERENCE none{};
    // Clearing takes the same path as setting, with a zero record in place of the input, so no old
    // numbers remain behind the cleared flag. The counts 5, 8 and 1 must agree with what
    // RMXExport_Get_Reference reads.
    if (in) {
        payload->flags |= 1;
    } else {
        payload->flags &= ~1;
        in = &none;
    }
    const char* const texts[1] = {in->text};
    return RMXParam_Put_Values(&payload->values, in->ints, nullptr, 5, nullptr, in->doubles, nullptr, 8, nullptr,
                               texts, nullptr, 1, nullptr);
}

int RMXExport_Payload_Int(const RMXExportParam_Obj* object, int type, int index) {
    const RMXEXPORT_PAYLOAD* payload = Param_Payload(object);
    // Flag bit 0 is not looked at here, unlike in RMXExport_Get_Reference; only the payload and
    // the head type decide.
    return payload && object->head.type == type ? RMXParam_Int(&payload->values, index) : 0;
}

double RMXExport_Payload_Double(const RMXExportParam_Obj* object, int type, int index) {
    const RMXEXPORT_PAYLOAD* payload = Param_Payload(object);
    return payload && object->head.type == type ? RMXParam_Double(&payload->values, index) : 0.0;
}

const char* RMXExport_Payload_String(const RMXExportParam_Obj* object, int type, int index) {
    const RMXEXPORT_PAYLOAD* payload = Param_Payload(object);
    return payload && object->head.type == type ? RMXParam_String(&payload->values, index) : "";
}

int RMXExport_System_Int(const RMXExportParam_Obj* object) {
    if (!object || (object->head.type != RMXEXPORT_TYPE_SYSTEM && object->head.type != RMXEXPORT_TYPE_SYSTEM_AXES))
        return 0;
    return RMXParam_Int(&object->values, 2);
}

// ---- the parameter payload ----

void* RMXExport_Payload_Create(RMXExportParam_Obj* object) {
    if (!object) return nullptr;
    // Zeroed memory means flags 0, a payload without values.
    return Rmx_Calloc(kTag, sizeof(RMXEXPORT_PAYLOAD));
}

void RMXExport_Payload_Free(void* payload, const RMXEXPORT_TYPE*) {
    if (!payload) return;
    // The values go first, because they are reached through the block that is freed next.
    RMXParam_Free_Values(&static_cast<RMXEXPORT_PAYLOAD*>(payload)->values);
    Rmx_Free(kTag, payload);
}

void* RMXExport_Payload_Read(FILE* f, RMXExportParam_Obj* object) {
    if (!f || !object) return nullptr;
    auto* payload = static_cast<RMXEXPORT_PAYLOAD*>(Rmx_Calloc(kTag, sizeof(RMXEXPORT_PAYLOAD)));
    if (!payload) return nullptr;
    // Values follow in the file only when flag bit 0 is set; otherwise they stay zeroed. If either
    // read fails, whatever was already read is freed along with the payload.
    if (std::fscanf(f, " %d", &payload->flags) != 1 ||
        ((payload->flags & 1) &&
         !RMXParam_Read_Values(f, 0, 0, 0, &payload->values, RMXPARAM_READ_SIZES_FROM_FILE))) {
        RMXExport_Payload_Free(payload);
        return nullptr;
    }
    return payload;
}

int RMXExport_Payload_Write(FILE* f, void* payload, const RMXEXPORT_TYPE*) {
    if (!f) return 0;
    const auto* p = static_cast<const RMXEXPORT_PAYLOAD*>(payload);
    const int flags = p ? p->flags : 0;
    if (std::fprintf(f, "%d\n", flags) < 0) return 0;
    if (!(flags & 1)) return 1;
    // Reached only with flag bit 0 set, which a null payload never has, so p can be used here.
    return RMXParam_Write_Values(f, &p->values);
}
