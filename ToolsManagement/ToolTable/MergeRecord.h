#pragma once
// A merged block of the stretch table as its operations record it, beside the view's span that
// paints it: its top-left cell and its size at the time of the merge.

struct MergeRecord
{
    int row = 0;         // top row of the block
    int column = 0;      // left column
    int rowSpan = 1;     // at least 1
    int columnSpan = 1;  // at least 1
};
