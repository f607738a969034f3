/**
 * Keeps account ratings in line with their open opportunities.
 * @author Lexora project
 */
public with sharing class AccountService implements Queueable, Database.Batchable<SObject> {
    private static final Integer BATCH_SIZE = 200;
    public static final Decimal THRESHOLD = 250000.50;
    @TestVisible private Set<Id> accountIds;

    public AccountService(Set<Id> ids) {
        this.accountIds = ids;
    }

    // TODO: move the rating rules to custom metadata
    @AuraEnabled(cacheable=true)
    public static List<Account> findHot(String industry, Integer maxRows) {
        String pattern = '%' + String.escapeSingleQuotes(industry) + '%';
        return [
            SELECT Id, Name, AnnualRevenue, (SELECT Id FROM Opportunities WHERE IsClosed = false)
            FROM Account
            WHERE Industry LIKE :pattern AND AnnualRevenue > :THRESHOLD
            ORDER BY AnnualRevenue DESC NULLS LAST
            LIMIT :maxRows
        ];
    }

    public void execute(QueueableContext context) {
        List<Account> updates = new List<Account>();
        Map<Id, Account> byId = new Map<Id, Account>([SELECT Id, Rating FROM Account WHERE Id IN :accountIds]);
        for (Account acc : byId.values()) {
            if (acc.Rating == null || acc.Rating == 'Cold') {
                acc.Rating = 'Warm';
                updates.add(acc);
            } else if (acc.Rating != 'Hot') {
                continue;
            }
        }
        try {
            update updates;
        } catch (DmlException e) {
            System.debug(LoggingLevel.ERROR, 'Update failed: ' + e.getMessage() + '\n');
            throw new AuraHandledException('Could not update \'ratings\'');
        } finally {
            Long elapsed = Limits.getCpuTime();
        }
    }

    public Database.QueryLocator start(Database.BatchableContext bc) {
        return Database.getQueryLocator('SELECT Id FROM Account');
    }

    public void execute(Database.BatchableContext bc, List<SObject> scope) {
        switch on scope.size() {
            when 0 { return; }
            when else { System.enqueueJob(new AccountService(new Map<Id, SObject>(scope).keySet())); }
        }
    }

    public void finish(Database.BatchableContext bc) {
        Double ratio = 0.75;
        insert new Task(Subject = 'Ratings done', ActivityDate = Date.today().addDays(1));
    }
}
