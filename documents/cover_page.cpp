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
    auto t = [](const std::string& typed) { return rtf::text(typed); };
    const bool custodialPetitions = r.petitioner.str() == "C";
    const std::string& petitionerName = custodialPetitions ? in.Text2 : in.Text1;
    const std::string& respondentName = custodialPetitions ? in.Text1 : in.Text2;
    const bool forPetitioner = r.represent.str() == "Petitioner";
    const std::string side = forPetitioner ? "Petitioner" : "Respondent";
    const std::string SIDE = forPetitioner ? "PETITIONER" : "RESPONDENT";

    std::string a = rtf::header(rtf::Header::C);
    if (in.sampleTables) a += sampleTablesMark();
    a += "\\pard ";
    a += "\\qc\\plain\\f0\\fs20 IN THE IOWA DISTRICT COURT FOR " + t(upperCase(r.county.str())) + " COUNTY" +
         pars(2) + kRowEnd;
    a += pard({}, Align::Left, 20) + "In Re:  the Marriage of " + t(petitionerName) + " and " +
         t(respondentName) + pars(custodialPetitions ? 2 : 3) + kRowEnd;
    a += "Upon the Petition of" + pars(2) + kRowEnd;
    a += t(upperCase(petitionerName)) + "," + pars(2) + kRowEnd;
    a += pard({L(2000)}, Align::None, 20) + kTab + "Petitioner,";
    if (!r.docket.str().empty())
        a += std::string(kTab) + kTab + kTab + t(r.docket.str()) + pars(2);
    else
        a += kPar;
    a += kRowEnd;
    a += pard({}, Align::None, 20) + "and Concerning," + pars(2) + kRowEnd;
    a += pard({}, Align::None, 20) + t(upperCase(respondentName)) + "," + pars(2) + kRowEnd;
    a += pard({L(2000)}, Align::None, 20) + kTab + "Respondent." + pars(3) + kRowEnd;
    a += "\\qc " + SIDE + "'S CHILD SUPPORT WORKSHEET" + pars(3) + kRowEnd;
    a +=
        pard({L(720)}, Align::None, 20) + kTab + "COMES NOW the " + side +
        " and does submit to the court the attached Child Support Worksheet as required by the Child Support "
        "Guidelines." +
        pars(4) + kRowEnd;
    const std::string block = pard({L(6000)}, Align::None, 20) + kTab;
    a += block + std::string(27, '_') + kPar + kRowEnd;
    a += block + t(r.lawyername.str()) + " " + t(r.lawyerpin.str()) + kPar + kRowEnd;
    a += block + t(in.preparingFirm) + kPar + kRowEnd;
    a += block + t(r.firmstreet.str()) + kPar + kRowEnd;
    a += block + t(r.firmcity.str()) + ", " + t(r.firmstate.str()) + "   " + t(r.firmzip.str()) + kPar +
         kRowEnd;
    a += block + t(r.firmphone.str()) + kPar + kRowEnd;
    if (!r.firmfax.str().empty()) a += block + "Fax: " + t(r.firmfax.str()) + kPar + kRowEnd;
    a += block + "ATTORNEY FOR " + SIDE + kPar + kRowEnd;
    a += "\\fs10 " + pars(5) + rtf::preparedBy(in.preparingFirm, in.creditLine) + pars(2) + kRowEnd;
    if (!r.copyto1.str().empty() || !r.copyto2.str().empty())
        a += std::string("Copy to:") + kPar + t(r.copyto1.str()) + kPar + t(r.copyto2.str()) + kPar + kRowEnd;
    out.group(kCoverGroupClose);
    a += "}";
    out.text = std::move(a);
}

}  // namespace velt
