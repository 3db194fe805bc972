#pragma once

namespace documents {
struct DocumentMember;
}

namespace documents::material_issue {

// The material issue's values in the document-window family.
const DocumentMember& materialIssueMember();

} // namespace documents::material_issue
