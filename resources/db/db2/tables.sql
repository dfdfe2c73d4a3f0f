-- Serial-mode store: clinical_it and clinical_uk count their keys like the
-- other clinical tables.

CREATE TABLE "clinical_it" (
  "id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
  "projectname" varchar,
  "projectvalue" varchar,
  "remark" varchar
);

CREATE TABLE "clinical_uk" (
  "id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
  "projectname" varchar,
  "projectvalue" varchar,
  "remark" varchar
);
