/*
 * Builds the RTF text of the page that submits the child support worksheet to the court. The
 * function settles which parent is the petitioner and which side is represented, then appends
 * caption, statement, signature block, footer and copy lines to a local string in printing order.
 * The builder gets the step groups on the way and the text at the very end, so a failure halfway
 * leaves its text untouched.
 */
#include "documents/cover_page.h"

#include "documents/rtf_rows.h"
#include "shared/strings.h"

namespace velt {

using rtf::Align;
using rtf::kPar;
using rtf::kRowEnd;
using rtf::kTab;
using rtf::L;
using rtf::pard;
using rtf::pars;

void writeCoverPage(const CoverPageInput& in, DocumentBuilder& out) {
    const CaseRecord& r = in.record;
    out.group(0);
    // Text1 is the noncustodial parent and Text2 the custodial one. With Text1 "Ann" and Text2
    // "Bob", the code "C" makes Bob the petitioner and Ann the respondent; another code, or an
    // empty one, makes Ann the petitioner.
    const bool custodialPetitions = r.petitioner.str() == "C";
    const std::string& petitionerName = custodialPetitions ? in.Text2 : in.Text1;
    const std::string& respondentName = custodialPetitions ? in.Text1 : in.Text2;
    // An exact match: another spelling or an empty value gives the respondent's wording.
    const bool forPetitioner = r.represent.str() == "Petitioner";
    const std::string side = forPetitioner ? "Petitioner" : "Respondent";
    const std::string SIDE = forPetitioner ? "PETITIONER" : "RESPONDENT";

    std::string a = rtf::header(rtf::Header::C);
    if (in.sampleTables) a += sampleTablesMark();
    a += "\\pard ";
    a += "\\qc\\plain\\f0\\fs20 IN THE IOWA DISTRICT COURT FOR " + rtf::text(upperCase(r.county.str())) +
         " COUNTY" + pars(2) + kRowEnd;
    a += pard({}, Align::Left, 20) + "In Re:  the Marriage of " + rtf::text(petitionerName) + " and " +
         rtf::text(respondentName) + pars(custodialPetitions ? 2 : 3) + kRowEnd;
    a += "Upon the Petition of" + pars(2) + kRowEnd;
    a += rtf::text(upperCase(petitionerName)) + "," + pars(2) + kRowEnd;
    a += pard({L(2000)}, Align::None, 20) + kTab + "Petitioner,";
    // The docket number stands on the same line as "Petitioner,", three tabs further on; without
    // one the line simply ends.
    if (!r.docket.str().empty())
        a += std::string(kTab) + kTab + kTab + rtf::text(r.docket.str()) + pars(2);
    else
        a += kPar;
    a += kRowEnd;
    a += pard({}, Align::None, 20) + "and Concerning," + pars(2) + kRowEnd;
    a += pard({}, Align::None, 20) + rtf::text(upperCase(respondentName)) + "," + pars(2) + kRowEnd;
    a += pard({L(2000)}, Align::None, 20) + kTab + "Respondent." + pars(3) + kRowEnd;
    a += "\\qc " + SIDE + "'S CHILD SUPPORT WORKSHEET" + pars(3) + kRowEnd;
    a +=
        pard({L(720)}, Align::None, 20) + kTab + "COMES NOW the " + side +
        " and does submit to the court the attached Child Support Worksheet as required by the Child Support "
        "Guidelines." +
        pars(4) + kRowEnd;
    const std::string block = pard({L(6000)}, Align::None, 20) + kTab;
    a += block + std::string(27, '_') + kPar + kRowEnd;
    a += block + rtf::text(r.lawyername.str()) + " " + rtf::text(r.lawyerpin.str()) + kPar + kRowEnd;
    a += block + rtf::text(in.preparingFirm) + kPar + kRowEnd;
    a += block + rtf::text(r.firmstreet.str()) + kPar + kRowEnd;
    a += block + rtf::text(r.firmcity.str()) + ", " + rtf::text(r.firmstate.str()) + "   " +
         rtf::text(r.firmzip.str()) + kPar + kRowEnd;
    a += block + rtf::text(r.firmphone.str()) + kPar + kRowEnd;
    if (!r.firmfax.str().empty()) a += block + "Fax: " + rtf::text(r.firmfax.str()) + kPar + kRowEnd;
    a += block + "ATTORNEY FOR " + SIDE + kPar + kRowEnd;
    a += "\\fs10 " + pars(5) + rtf::preparedBy(in.preparingFirm, in.creditLine) + pars(2) + kRowEnd;
    // One filled line is enough to print both, so an empty copyto1 leaves a blank line above
    // copyto2.
    if (!r.copyto1.str().empty() || !r.copyto2.str().empty())
        a += std::string("Copy to:") + kPar + rtf::text(r.copyto1.str()) + kPar + rtf::text(r.copyto2.str()) +
             kPar + kRowEnd;
    // A failure before this step is reported with group 0, a later one with group 212.
    out.group(kCoverGroupClose);
    a += "}";
    out.text = std::move(a);
}

}  // namespace velt
