/*
 * Builds the nine cell texts of a record row and caches each panel's and species' name in hashes,
 * so each is looked up once per builder. lookUp fills the caches: panel names come from the store
 * through the shared scratch vector and are translated when PanelsTranslated. knownTexts then only
 * reads the caches, so several threads can call it once lookUp has covered their rows. texts does
 * both steps for a single row.
 */
#include "recordlisttexts.h"

#include "translateword.h"

RecordListTexts::RecordListTexts(Projectnamedb& panels, QVector<Projectnamevo>& scratch, PanelNames names)
    : m_panelsDb(panels), m_scratch(scratch), m_names(names), m_words(Translateword::instance())
{ }

RecordListTexts::Row RecordListTexts::texts(const RecordListRow& r)
{
    lookUp(r);
    return knownTexts(r);
}

void RecordListTexts::lookUp(const QVector<RecordListRow>& rows, int first, int end)
{
    for (int i = first; i < end; ++i)
        lookUp(rows.at(i));
}

void RecordListTexts::lookUp(const RecordListRow& r)
{
    panelName(r.panelid);
    speciesName(r.patientinfodivision);
}

RecordListTexts::Row RecordListTexts::knownTexts(const RecordListRow& r) const
{
    // The texts follow column order. value() inserts nothing, so a panel or species not looked up
    // yet gives an empty text.
    return {
        QString::number(r.key.id),
        m_species.value(r.patientinfodivision),
        m_panels.value(r.panelid),
        r.patientinfoname,
        r.mastername,
        r.patientinfoid,
        r.patientinfonumber,
        r.chkdatetime,
        r.machineid,
    };
}

// The translator reads the stored language at every call: it is asked once
// per panel and species.
QString RecordListTexts::panelName(int panelid)
{
    auto found = m_panels.constFind(panelid);
    if (found == m_panels.constEnd()) {
        // The scratch vector is shared with the caller, so it is emptied before each lookup.
        m_scratch.clear();
        m_panelsDb.find(panelid, m_scratch);
        QString name;
        // A panel the store lacks is cached with an empty name, so the store is not asked for it
        // again.
        if (!m_scratch.isEmpty())
            name = m_names == PanelsTranslated ? m_words->trans(m_scratch.first().projectname)
                                               : m_scratch.first().projectname;
        found = m_panels.insert(panelid, name);
    }
    return *found;
}

QString RecordListTexts::speciesName(const QString& species)
{
    auto found = m_species.constFind(species);
    if (found == m_species.constEnd())
        found = m_species.insert(species, m_words->trans(species));
    return *found;
}
