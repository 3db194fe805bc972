#pragma once

namespace rt::list::test {

// A graph definition over three months of production, one without a value:
// ny 202603 scsl 30.5, ny 202602 no scsl, ny 202601 scsl 12.25.
inline const char* const kGraphList = R"def(
[list]
style = graph

[columns]
ny    char(6)
scsl  decimal(3)
xxdj  decimal(2)

[bands]
header  height=1200
detail  height=0

[layout]
gr_1 graph band=header x=0 y=0 width=2800 height=1200 type=stackedcolumn3d category=ny value=scsl title="生产量图表" category.label="统计年月" value.label="产量(M3)" series.label="产量（M3）"

[rows]
ny=202603 scsl=30.5 xxdj=100
ny=202602 xxdj=50
ny=202601 scsl=12.25 xxdj=40
)def";

} // namespace rt::list::test
