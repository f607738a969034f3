trigger AccountTrigger on Account (before insert, before update, after insert) {
    /* Route every event to the service. */
    if (Trigger.isBefore) {
        for (Account acc : Trigger.new) {
            if (String.isBlank(acc.Name)) {
                acc.addError('Name is required');
            }
            acc.Description = acc.Description == null ? '' : acc.Description.trim();
        }
    } else if (Trigger.isAfter && Trigger.isInsert) {
        // FIXME: respect the batch limit of 50 jobs
        System.enqueueJob(new AccountService(Trigger.newMap.keySet()));
    }
    List<Contact> contacts = [SELECT Id FROM Contact WHERE AccountId IN :Trigger.new LIMIT 100];
    delete contacts;
    Integer count = contacts.size() * 2;
}
