/*
 * Opening the store is left wholly to the DataBase singleton's openDatabase.
 */
#include "initdb.h"

#include "database.h"

void Initdb::inittable()
{
    DataBase::Instance()->openDatabase();
}
