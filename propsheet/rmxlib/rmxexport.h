#pragma once
// Export objects and export blocks of the integration environment's exchange files.
//
// An export object is a parameter head and parameter values (rmxparam.h), optionally a
// comment of its own and a typed payload. In a file each object is one block:
//
//     (empty line)
//     0x5 0 «X» 7 0                head (with its TXB comment and "#EOC" when it has one)
//     268435457                    payload type code, + 0x10000000 with an object comment
//     0 0 0                        values
//     TXB.. «..» #QLF_OBJECT_EOC   only with an object comment
//     0                            payload (type 1: flags, with bit 0 set its values)
//     (empty line)
//     #QLF_OBJECT_EOD              only with a payload type code other than 0
//
// Objects belong to their callers, who free them with RMXExport_Free_Object.
#include <cstdio>

#include "rmxparam.h"

struct PTRARR;
struct RMXExportParam_Obj;
struct RMXEXPORT_TYPE;

using RMXEXPORT_CREATE = void* (*)(RMXExportParam_Obj* object);
using RMXEXPORT_DESTROY = void (*)(void* payload, const RMXEXPORT_TYPE* type);
using RMXEXPORT_READ = void* (*)(FILE* f, RMXExportParam_Obj* object);
using RMXEXPORT_WRITE = int (*)(FILE* f, void* payload, const RMXEXPORT_TYPE* type);

// How a payload is created, freed, read and written. Code 0: no payload section follows.
struct RMXEXPORT_TYPE {
    int code;
    RMXEXPORT_CREATE create;
    RMXEXPORT_DESTROY destroy;
    RMXEXPORT_READ read;
    RMXEXPORT_WRITE write;
};

struct RMXExportParam_Obj {
    RMXPARAM_HEAD head;
    RMXPARAM_VALUES values;
    const RMXEXPORT_TYPE* payload_type; // null: no payload type
    void* payload;                      // handed to the payload type's operations
    char* comment;                      // the object's own comment, owned, may be null
};

// The parameter payload, type code 1.
struct RMXEXPORT_PAYLOAD {
    int flags;              // bit 0: the values are present
    RMXPARAM_VALUES values;
};

struct QLF_LOCAL_SYSTEM {
    double origin[3];
    double axes[3][3]; // row by row
};

// A reference held in the payload of a coordinate system (head type 3).
struct QLF_REFERENCE {
    int ints[5];
    double doubles[8];
    const char* text; // not owned by the record
};

inline constexpr int RMXEXPORT_PAYLOAD_PARAM = 1;           // the one payload type
inline constexpr int RMXEXPORT_HAS_COMMENT = 0x10000000;    // added to the code line
inline constexpr int RMXEXPORT_TYPE_END_OF_BLOCK = 1;
inline constexpr int RMXEXPORT_TYPE_HEADER = 2;
inline constexpr int RMXEXPORT_TYPE_SYSTEM = 3;
inline constexpr int RMXEXPORT_TYPE_SYSTEM_AXES = 4;
inline constexpr const char* RMXEXPORT_OBJECT_EOC = "#QLF_OBJECT_EOC";
inline constexpr const char* RMXEXPORT_OBJECT_EOD = "#QLF_OBJECT_EOD";

// The table of payload types (one entry, code 1) and the entry of a code, or null.
const RMXEXPORT_TYPE* RMXExport_Payload_Type(int code);

// ---- objects ----
// payload_kind 1: payload type 1 with the given payload, or a fresh one when it is
// null; any other kind: no payload type, the given value is kept as the payload.
// Null (with everything freed) when memory is short.
RMXExportParam_Obj* RMXExport_New_Object(int type, int number, int id, const char* name, int payload_kind,
                                         void* payload);
void RMXExport_Free_Object(RMXExportParam_Obj* object);
int RMXExport_Write_Object(FILE* f, const RMXExportParam_Obj* object);
// A new object, or null when the block cannot be read (the file then stands inside it).
RMXExportParam_Obj* RMXExport_Read_Object(FILE* f);
// Frees the old comment; a null text leaves none, any other text is copied. 0 for a
// null object or a failed copy.
int RMXExport_Set_Comment(RMXExportParam_Obj* object, const char* text);
const char* RMXExport_Comment(const RMXExportParam_Obj* object);

// ---- block header, end of block and chapters ----
// Head type 2, number 1, ID 0, "RMXExportObject_Header"; the ints 1, the application
// number and the object id, the six texts of the current position.
RMXExportParam_Obj* RMXExport_New_Header();
// Writes the header, or for null a fresh one that is freed afterwards.
int RMXExport_Write_Header(FILE* f, const RMXExportParam_Obj* header);
// The next object when its head type is 2 (values resized to 3 ints, 0 doubles and 6
// texts); any other object is freed and null returned.
RMXExportParam_Obj* RMXExport_Read_Header(FILE* f);
// The end-of-block object (head type 1, ID -1, "End_Of_RMXExportBlock") with the number.
int RMXExport_Write_End_Of_Block(FILE* f, int number);
// "#QLF_HEADER", "#QLF_EINWNCHW", "#QLF_OBJECTS", "#QLF_PARAM" for 1 to 4, else "#QLF_??????".
const char* RMXExport_Chapter_Name(int index);
// An empty line and the tag.
int RMXExport_Write_Chapter(FILE* f, int index);
// 1 when a line beginning with the tag follows (from the start with from_start set);
// the file then stands after it.
int RMXExport_Find_Chapter(FILE* f, int index, int from_start);

// ---- lookups in a block (the caller's array of objects) ----
// key[0] is the ID, key[1] the type; prints a line to stdout when nothing is found.
RMXExportParam_Obj* Find_RMXExportParam_Obj(const int* key, const PTRARR* block);
RMXExportParam_Obj* RMXExport_Find_Object(int type, int id, const PTRARR* block);

// ---- coordinate systems and references ----
// Origin and axes of an object of head type 3 (mode 2: a turn about the first axis by
// the angle at position 13; mode 1: the stored axes turned by it; others: as stored) or
// 4; the default (origin 0, identity) for other types. transpose 1 transposes the axes.
int RMXExport_Local_System(const RMXExportParam_Obj* object, QLF_LOCAL_SYSTEM* out, int mode, int transpose);
int RMXExport_Get_Reference(const RMXExportParam_Obj* object, QLF_REFERENCE* out);
// Null record: clears the reference (flag bit 0, zero values, no text).
int RMXExport_Set_Reference(RMXExportParam_Obj* object, const QLF_REFERENCE* in);
// The payload's value at index when the object has a payload and its head type is
// `type`; else 0, 0.0 or the empty text.
int RMXExport_Payload_Int(const RMXExportParam_Obj* object, int type, int index);
double RMXExport_Payload_Double(const RMXExportParam_Obj* object, int type, int index);
const char* RMXExport_Payload_String(const RMXExportParam_Obj* object, int type, int index);
// The third int of a coordinate system (head types 3 and 4), else 0.
int RMXExport_System_Int(const RMXExportParam_Obj* object);

// ---- the parameter payload (type 1) ----
void* RMXExport_Payload_Create(RMXExportParam_Obj* object);
void RMXExport_Payload_Free(void* payload, const RMXEXPORT_TYPE* type = nullptr);
void* RMXExport_Payload_Read(FILE* f, RMXExportParam_Obj* object);
// A null payload is written as an empty one (flags 0), so that the block stays readable.
int RMXExport_Payload_Write(FILE* f, void* payload, const RMXEXPORT_TYPE* type = nullptr);
