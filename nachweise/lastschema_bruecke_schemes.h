#pragma once
// How the six bridge schemes differ: what their pages offer and what their generators
// make (used by the pages and the generators of the bridge schemes).
#include "lastschema_bruecke.h"

enum class Bruecke_Traffic { None, Road, Rail };

// A traffic position folder of a road lane: its name ("%d" the lane), subtype, the model
// whose positions it holds and its load cases ("%d" the lane, then the position).
struct Bruecke_Position_Folder {
    const char* folder;
    int subtype;
    int model;
    const char* lastfall;
};

struct Bruecke_Schema {
    BRUECKE_INPUT* input;
    bool eurocode;                       // earthquakes, unbonded and external prestress
    // page
    const char* lane_label;              // null: a footbridge, no lanes
    const char* traffic_rows[BRUECKE_MODELS];  // "%d" the lane; null: the model is not used
    int toggles[BRUECKE_LOADS];          // the load kinds the page offers, in its order
    int toggle_count;
    // generator
    const char* g1_lastfall;             // "%d" the girder when g1_per_girder
    bool g1_per_girder;
    const char* t1_folder;               // residual areas; null: none
    const char* t1_left;                 // "%d" girder and span, or the span only
    const char* t1_right;
    bool t1_per_span_only;
    const char* t2_left;                 // footway; "%d" the span, or girder and span
    const char* t2_right;
    bool t2_per_girder;
    Bruecke_Traffic traffic;
    Bruecke_Position_Folder positions[2];  // road lanes: the position folders
    int position_folders;
};

const Bruecke_Schema& Strassenbruecke_EC_Schema();
const Bruecke_Schema& Eisenbahnbruecke_EC_Schema();
const Bruecke_Schema& Strassenbruecke_DIN_Schema();
const Bruecke_Schema& Gehwegbruecke_DIN_Schema();
const Bruecke_Schema& Gehwegbruecke_EC_Schema();
const Bruecke_Schema& Eisenbahnbruecke_DIN_Schema();

// The label of a load kind's toggle on the pages.
const char* Bruecke_Load_Label(int index);

void Bruecke_Sheet(const Bruecke_Schema& schema, int area, int mode);
void Bruecke_Generate(const Bruecke_Schema& schema);
