#pragma once
// Ordinate diagram along a base line: every value stands as an ordinate at its position
// along the line, the ends of the ordinates form a closed (optionally filled) area,
// the base line is drawn heavier, values are written where the run turns, and a small
// circle with "+" or "-" marks the sign of the area there.

struct LQT_ORDINATE_DIAGRAM {
    char name[12];        // copied, not drawn
    int fill_pattern;     // 11; negative: no fill record
    double x1, y1;        // first end of the base line
    double x2, y2;        // second end
    int dashed_side;      // 1: a dashed line 0.1 cm beside the base line
    int reserved;         // 2; copied, not used
    int count;            // number of ordinates
    double* positions;    // distance of each ordinate from the first end
    double* values;
    double factor;        // 1.0: drawing units per unit of value
    double label_distance;// 0.3 cm from the end of an ordinate to its value text
    int decimals;         // 2
    int side;             // 0: positive values left of the base line; non-zero: right
};

// Every field to its default, count stored, both arrays count zeroed doubles (null
// for count <= 0).
void Lqt_Ordinate_Diagram_Init(LQT_ORDINATE_DIAGRAM* diagram, int count);
// Every field; the target's arrays reallocated to the source's count (released for a
// count <= 0) and the values copied.
void Lqt_Ordinate_Diagram_Copy(LQT_ORDINATE_DIAGRAM* target, const LQT_ORDINATE_DIAGRAM* source);
void Lqt_Ordinate_Diagram_Free(LQT_ORDINATE_DIAGRAM* diagram);
// Draws into the open graphic block; nothing for a base line shorter than 1 mm on
// paper or no ordinate.
void Lqt_Ordinate_Diagram_Draw(const LQT_ORDINATE_DIAGRAM* diagram);
